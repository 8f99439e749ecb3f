/*
 * Checks the round and score bookkeeping of LevelManager on keepers built by hand, and a Timer fed
 * with elapsed seconds.
 */
#include "session/level_manager.h"

#include <climits>

#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "session/timer.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using RoundKeeper = Play;

TEST_F(RoundKeeper, RoundsGrowByFibonacciAndTurnTheExcessIntoSuperZombies) {
  PrepareRun();
  const auto flock = GlobalFlock::Instance;
  LevelManager keeper(flock, 0, 100);
  // Round 11 calls for 144 zombies: of the 44 above the cap of 100, each five become one super
  // zombie, giving 8, and the 4 left over stay normal. Round 14 has 610, so 100 and 102.
  for (const auto& [round, normal, super] :
       {std::tuple{1, 1, 0}, {4, 5, 0}, {10, 89, 0}, {11, 104, 8}, {14, 100, 102}}) {
    keeper.SetCurrentRound(round);
    keeper.MiloOffered = true;
    keeper.StartNewLevel();
    EXPECT_EQ(flock->numberOfZombies, normal) << round;
    EXPECT_EQ(flock->numberOfSuperZombies, super) << round;
    EXPECT_FALSE(keeper.MiloOffered);
  }
  EXPECT_EQ(SplitZombies(104, 100), (RoundZombies{104, 0}));
  EXPECT_EQ(SplitZombies(105, 100), (RoundZombies{100, 1}));
}

TEST_F(RoundKeeper, KeepsTheScoreOnceARoundHasStarted) {
  PrepareRun();
  LevelManager keeper(GlobalFlock::Instance, 500, 100);
  // Until StartNewLevel has run, both calls are refused with false.
  EXPECT_FALSE(keeper.AddLevelScore(10));
  EXPECT_FALSE(keeper.LevelFinished());

  keeper.StartNewLevel();
  keeper.AddLevelScore(300);
  EXPECT_EQ(keeper.GetCurrentHighScore(), 500);
  keeper.LevelFinished();
  EXPECT_EQ(DontDestroy::Instance->GameRound, 2);

  keeper.StartNewLevel();
  keeper.AddLevelScore(201);
  // The restart falls back to the 300 held when the round began, but the high score of 501, from
  // 300 + 201, stays.
  keeper.RestartLevel();
  EXPECT_EQ(keeper.GetTotalScore(), 300);
  EXPECT_EQ(keeper.GetCurrentHighScore(), 501);

  keeper.AddLevelScore(INT_MAX);
  EXPECT_EQ(keeper.GetTotalScore(), INT_MAX);
  keeper.ResetLevels();
  EXPECT_EQ(keeper.GetTotalScore(), 0);
  EXPECT_EQ(keeper.GetCurrentRound(), 1);
}

TEST(Timer, ExpiresOnlyOnceTheWaitIsExceeded) {
  Timer timer;
  timer.UpdateTimer(9);
  EXPECT_EQ(timer.Expired(), -1);

  timer.SetWaitTime(0.5f, false);
  for (int lap = 0; lap < 2; ++lap) {
    timer.UpdateTimer(0.5f);
    // Reaching the wait exactly is not enough; Restart clears the elapsed time and keeps the wait.
    EXPECT_EQ(timer.Expired(), 0);
    timer.UpdateTimer(0.01f);
    EXPECT_EQ(timer.Expired(), 1);
    timer.Restart();
  }

  timer.SetWaitTime(0.5f, true);
  timer.UpdateTimer(9);
  EXPECT_EQ(timer.Expired(), 0);
}

}  // namespace
}  // namespace wex::testing
