/*
 * Plays whole games from launch to results and back to the menu, by touch, and compares what the
 * screens say with what the settings keep. PlayOneGame carries one game through: it starts from
 * the menu, defends up to a given round, waits for the defeat, reads the results and returns a
 * copy of the game's figures. The tests add those up and hold them against the stored totals.
 * LaunchToMenu has to come first, and again after a restart.
 */
#include <algorithm>

#include "platform/scene/scene.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/level_manager.h"
#include "support/results_play.h"

namespace wex::testing {
namespace {

using User = UserSettings;

/// From the splash scene on, nothing here changes the game but by a touch.
class WholeGame : public ResultsPlay {
 protected:
  void LaunchToMenu() {
    Launch();
    ArriveInMenu();
  }

  static int Round() { return Session().GetLevelManager()->GetCurrentRound(); }

  /// From the main screen and back to it. The player defends until that round, and then looks on.
  GameInfo PlayOneGame(int level, Character who, int round) {
    SCOPED_TRACE("level " + std::to_string(level));
    StartGameFromMenu(level, who);
    // The menu counts levels from 1 and the store from 0, so level 5 is kept as 4.
    EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, level - 1);
    EXPECT_EQ(TextOf("WaveCountdownText"), "Round 1");
    PlayUntil([&] { return Round() == round; }, 300s);
    // Without the results scene there is nothing to read, so an empty game is returned.
    if (!RunUntilScene("Final Scene", 600s)) return {};

    const GameInfo game = *DontDestroy::Instance->CurrentPlayersInfo;
    ReadResults();
    EXPECT_EQ(TextOf("TitleText"), "Defeat");
    EXPECT_EQ(TextOf("RoundText"), "Round 0" + std::to_string(game.Level));
    EXPECT_EQ(TextOf("FinalScoreResultText"), std::to_string(game.Score));
    EXPECT_EQ(TextOf("RemovedResultText"), std::to_string(game.ZombiesKilled));
    const std::string experience = TextOf("ExperienceText");
    LeaveResults();
    EXPECT_EQ(TextOf("ExperienceText"), experience) << "the menu's card agrees";
    return game;
  }

  /// All that has been counted towards levels, whose thresholds double from 500.
  static int TotalXP() { return User::playersNextXPLevel - 500 + User::playersCurrentXP; }
};

TEST_F(WholeGame, ANewPlayerWorksThroughEveryLevelAndFindsItAllKept) {
  LaunchToMenu();
  int best = 0, xp = 0, zombies = 0, rounds = 0;
  for (int level = 1; level <= 5; ++level) {
    // Each level has to have been opened by the game on the one before it.
    ASSERT_EQ(User::gamerMaxAvailableLevel, level);
    const GameInfo game = PlayOneGame(level, level % 2 ? Character::TOBIN : Character::TILDA, 7);
    ASSERT_FALSE(HasFailure());
    best = std::max(best, game.Score);
    // The tenth is taken per game and rounded down, so scores of 57 and 68 bring 5 + 6 = 11 and
    // not 12. A score below zero brings nothing.
    xp += std::max(game.Score, 0) / 10;
    zombies += game.ZombiesKilled;
    rounds += game.Level;
  }
  EXPECT_GT(xp, 500) << "enough to have seen a level-up";

  Restart();
  LaunchToMenu();
  EXPECT_EQ(User::highestScore, best);
  // Thresholds already passed count in full: with 300 towards a threshold of 2000 the total is
  // 2000 - 500 + 300 = 1800, which is 500 + 1000 + 300.
  EXPECT_EQ(TotalXP(), xp);
  EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 5);
  EXPECT_EQ(User::gamerSinglePlayerZombiesKilled, zombies);
  EXPECT_EQ(User::gamerLevelsPlayed, rounds);
  EXPECT_GT(User::gamerSinglePlayerTotalTimePlayed, User::gamerSinglePlayerLongestGamePlayed);
  EXPECT_EQ(TextOf("ExperienceText"), std::to_string(User::playersCurrentXP) + "/" +
                                          std::to_string(User::playersNextXPLevel));
  StartGameFromMenu(5);
}

TEST_F(WholeGame, ASecondGameGoesLikeTheFirstAndLeavesNothingBehind) {
  LaunchToMenu();
  const GameInfo first = PlayOneGame(1, Character::TOBIN, 5);
  // The count is taken in the menu, as is the one at the end, so a leak from the abandoned or the
  // second game would show.
  const int objects = platform::TakeCensus().objects;

  StartGameFromMenu(1);
  PlayUntil([] { return Round() == 3; });
  Press("PauseButton");
  Press("PauseQuitButton");
  Press("AreYouSureQuitButton");
  ArriveInMenu();
  EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 1) << "a game that is given up does not count";

  const GameInfo second = PlayOneGame(1, Character::TOBIN, 5);
  EXPECT_EQ(second.Level, first.Level);
  // Chance decides how many of the last round's zombies walk into the player.
  EXPECT_EQ(second.ZombiesKilled + second.ZombiesLeft, first.ZombiesKilled + first.ZombiesLeft);
  EXPECT_EQ(platform::TakeCensus().objects, objects);
  EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 2);
}

TEST_F(WholeGame, APlayerWhoLooksAfterOnlyThemselvesLosesTheVillage) {
  LaunchToMenu();
  StartGameFromMenu(1);
  const auto over = [] { return GameLogic::IsOver(Session().GetGameState()); };
  // Zombies farther away than this are left alone, so the buildings fall while the player stays
  // alive.
  PlayUntil(over, 1200s, {.guardsOnlyWithin = 5});
  EXPECT_EQ(Session().GetGameState(), GameLogic::GameState::LOST_ALL_PROPERTIES_DESTROYED);
  EXPECT_GT(Hero().GetHealth(), 0);
  ASSERT_TRUE(RunUntilScene("Final Scene", 10s));

  ReadResults();
  EXPECT_EQ(TextOf("TitleText"), "Defeat");
  EXPECT_EQ(TextOf("BuildingsResultText"), "0");
  EXPECT_NE(TextOf("HealthResultText"), "0");
  LeaveResults();
  EXPECT_EQ(User::gamerSinglePlayerGamesPlayed, 1);
}

}  // namespace
}  // namespace wex::testing
