/*
 * Launches the game and captures the title, then waits for the loading zombie and captures again.
 */
#include "support/play.h"

namespace wex::testing {
namespace {

using TitleTour = Play;

TEST_F(TitleTour, Title) {
  Launch();
  RunFor(1.4s);
  Capture("title");
  RunUntil([] { return static_cast<bool>(platform::Find("LevelLoadingZombie")); });
  Capture("title_loading");
}

}  // namespace
}  // namespace wex::testing
