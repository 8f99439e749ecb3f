/*
 * Walks the menus in English and German, with a suffix that keeps the German pictures apart from
 * the English.
 */
#include "support/menu_rooms.h"

namespace wex::testing {
namespace {

using MenuTour = MenuRooms;

TEST_F(MenuTour, InEnglish) {
  Walk("gb", [&](const std::string& stop) { Capture("menu_" + stop); });
}

TEST_F(MenuTour, InGerman) {
  Walk("d", [&](const std::string& stop) { Capture("menu_" + stop + "_german"); });
}

}  // namespace
}  // namespace wex::testing
