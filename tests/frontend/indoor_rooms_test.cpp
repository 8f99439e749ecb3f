/*
 * Takes the fixture's Walk through the indoor stops, comparing the reachable buttons with those
 * expected at each one, then repeats the walk in three languages to check the texts.
 */
#include "support/indoor_rooms.h"

#include <algorithm>

#include "frontend/presstoplay.h"

namespace wex::testing {
namespace {

TEST_F(IndoorRooms, EveryRoomAndDialogOffersItsOwnButtonsAndNoOthers) {
  Walk("gb", [&](const std::string& stop, Names buttons) {
    // The two lists are compared element by element, so a different order alone would fail.
    std::ranges::sort(buttons);
    EXPECT_EQ(ReachableButtons(), buttons) << stop;
  });
  EXPECT_EQ(Menu().currentState, presstoplay::STATE::MAIN_SCREEN);
  EXPECT_FALSE(Menu().blackBackground->Active());
}

class IndoorTexts : public IndoorRooms, public ::testing::WithParamInterface<const char*> {};

TEST_P(IndoorTexts, AreAllThereAndLegible) {
  Walk(GetParam(), [&](const std::string& stop, const auto& /*buttons*/) {
    RunFor(0.3s);
    ExpectLegibleTexts(stop);
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, IndoorTexts, ::testing::Values("gb", "us", "d"));

}  // namespace
}  // namespace wex::testing
