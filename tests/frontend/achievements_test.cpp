/*
 * Checks the achievements room: the ribbons on the small and the large board, the information page
 * and the statistics. The tests write the player's counts straight into UserSettings, open the
 * menu and then read which objects are active and what the texts say. Counts have to be set after
 * PrepareRun and before the menu is opened.
 */
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "support/menu_play.h"

namespace wex::testing {
namespace {

using Parlour = MenuPlay;

/// Puts every count at its threshold plus `beyond`.
void Reach(int beyond) {
  // The kills of both modes count together, 4000 + 6000 = 10000, and so do the bonuses, 1 + 999 =
  // 1000. With `beyond` at -1 the sums are 9999 and 999, one short.
  UserSettings::gamerSinglePlayerZombiesKilled = 4000;
  UserSettings::gamerMultiPlayerZombiesKilled = 6000 + beyond;
  UserSettings::gamerSinglePlayerBonusesUsed = 1 + beyond;
  UserSettings::gamerMultiPlayerBonusesUsed = 999;
  UserSettings::gamerBuildingsSaved = 500 + beyond;
  UserSettings::playersCurrentXPLevel = 30 + beyond;
  UserSettings::gamerSecretNeighbourSaved = beyond >= 0;
}

TEST_F(Parlour, BothBoardsAndTheTextsTurnAtTheThresholds) {
  PrepareRun();
  for (const bool earned : {false, true}) {
    Reach(earned ? 0 : -1);
    OpenMenu();
    GoToAchievements();
    const auto all = Menu().achievements.All();
    const auto expectShown = [&](const AchievementsRoom::RibbonPair& ribbons) {
      EXPECT_EQ(ribbons.coloured->ActiveInScene(), earned) << ribbons.coloured->Name();
      EXPECT_NE(ribbons.black->ActiveInScene(), earned) << ribbons.black->Name();
    };
    for (const auto& each : all) expectShown(each.small);
    // The large ribbons are looked at only now, because an object is active in the scene only
    // while its parents are too.
    Press("AchievementBoard");
    for (const auto& each : all) expectShown(each.large);
    EXPECT_EQ(TextOf("ChampionThreshold"),
              Translate(earned ? "ChampionThreshold" : "NotYetChampionThreshold"));
  }
}

TEST_F(Parlour, AFingerOnTheBoardAsAnotherLeavesTheRoomOpensNothing) {
  OpenMenu();
  GoToAchievements();
  const Vec2 door = *ReachablePoint(Menu().achievements.AchievemenMainMenutButton);
  platform::feed::FingerDown(0, door);
  RunFrames();
  platform::feed::FingerUp(0, door);
  // No frame is run between the lifted finger and this tap, so the board is touched while the room
  // is already being left.
  TapScreen(*ReachablePoint(Menu().achievements.achievementBoard));
  EXPECT_FALSE(Menu().achievements.AchievementboardLarge->Active());
}

TEST_F(Parlour, TheInformationPageGroupsItsNumbersByLanguageAndStaysOpen) {
  PrepareRun();
  UserSettings::gamerSinglePlayerZombiesKilled = 1234;
  UserSettings::gamerBuildingsSaved = 5;
  OpenMenu();
  GoToAchievements();
  Press("AchievementBoard");
  Press("AchievementsInfoButton");
  TapWorld(Menu().achievements.achievementBoard->Position().Xy());

  const auto says = [&](const char* part) {
    return platform::Contains(TextOf("AchievementsInfoText"), part);
  };
  // The angle brackets enclose the whole number, so a 5 inside a longer one cannot match. In
  // German the separator is a point and the single digit gets a leading zero.
  EXPECT_TRUE(says(">1,234<") && says(">5<"));
  Menu().SelectLanguage("d");
  EXPECT_TRUE(says(">1.234<") && says(">05<"));
}

TEST_F(Parlour, TheStatisticsHaveAColumnForEachMode) {
  PrepareRun();
  // Each count gets a number of its own, 1001 to 1008 in the order of the list, so a value in the
  // wrong row or column shows.
  int next = 1000;
  for (int* count :
       {&UserSettings::gamerSinglePlayerZombiesKilled, &UserSettings::gamerSinglePlayerBonusesUsed,
        &UserSettings::gamerSinglePlayerBuildingsLost,
        &UserSettings::gamerSinglePlayerCoinsRecovered, &UserSettings::gamerSinglePlayerGamesPlayed,
        &UserSettings::gamerMultiPlayerZombiesKilled, &UserSettings::gamerMultiPlayerGamesWon,
        &UserSettings::gamerMultiPlayerGamesLost}) {
    *count = ++next;
  }
  UserSettings::gamerSinglePlayerLongestGamePlayed = 3725;
  // 90125 s are 25 h, 2 min and 5 s. The longest game above, 3725 s, stays in minutes: 62 min and
  // 5 s.
  UserSettings::gamerSinglePlayerTotalTimePlayed = 90'125;
  OpenMenu();
  GoToAchievements();
  Press("StatsButton");

  EXPECT_EQ(TextOf("LeftStatsValues"),
            "1001\n1002\n1003\n\n1004\n62m:05s\n25h:02m:05s\n\n1005\n\n\n");
  EXPECT_TRUE(TextOf("LeftStatsLabels").ends_with("Games played\n\n\n"));
  EXPECT_TRUE(TextOf("RightStatsValues").starts_with("1006\n0\n"));
  EXPECT_TRUE(TextOf("RightStatsValues").ends_with("\n0\n1007\n1008\n"));
  EXPECT_TRUE(TextOf("RightStatsLabels").ends_with("Games won\nGames lost\n"));
  EXPECT_FALSE(Menu().achievements.fire.front()->Active());
  Press("StatsXButton");
  EXPECT_EQ(Menu().currentState, presstoplay::STATE::ACHIEVEMENTS);
  EXPECT_TRUE(Menu().achievements.fire.front()->Active());
}

}  // namespace
}  // namespace wex::testing
