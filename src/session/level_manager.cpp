/*
 * Keeps one record per round in a list whose last entry takes the points, beside a running total,
 * a high score and the round number. `StartNewLevel` must come first, since scoring, finishing and
 * restarting work on that last record. `LevelFinished` stamps the record and moves the round
 * number on, but the next record opens only with the next `StartNewLevel`, so points scored in
 * between still go to the finished round.
 */
#include "session/level_manager.h"

#include <algorithm>

#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"

namespace wex {

void LevelDetails::LevelFinished() { levelFinishTime = platform::Now(); }

// The new record is built before it is assigned, so the round number survives while the score and
// the finish time fall back to 0.
void LevelDetails::ResetLevel() {
  *this = {.levelNumber = levelNumber, .levelStartTime = platform::Now()};
}

void LevelDetails::AddScore(int points) { levelScore = SaturatingAdd(levelScore, points); }

RoundZombies SplitZombies(int count, int cap) {
  // With a cap of 10, 23 zombies are 13 too many: two supers stand for ten of them, and 13 stay
  // normal. The remainder can thus leave up to four normal ones above the cap.
  constexpr int kZombiesToOneSuper = 5;
  const int super = count > cap ? (count - cap) / kZombiesToOneSuper : 0;
  return {count - super * kZombiesToOneSuper, super};
}

LevelManager::LevelManager(Ref<GlobalFlock> globalFlock, int currentHighScore,
                           int maxZombiesOnScreen)
    : MaxZombiesOnScreen(maxZombiesOnScreen),
      currentHighScore(currentHighScore),
      globalFlock(globalFlock) {}

void LevelManager::StartNewLevel() {
  levelsArrayList.push_back({.levelNumber = currentRound, .levelStartTime = platform::Now()});
  MiloOffered = false;
  const auto [normal, super] = RoundsZombies();
  // What the opponent sent during the countdown is still to come.
  const bool sentByOpponent = DontDestroy::Instance && !DontDestroy::Instance->IsSinglePlayerGame();
  globalFlock->SetNumberOfZombies(
      SaturatingAdd(normal, sentByOpponent ? globalFlock->numberOfZombies : 0),
      SaturatingAdd(super, sentByOpponent ? globalFlock->numberOfSuperZombies : 0));
}

void LevelManager::DealRoundAgain() {
  const auto [normal, super] = RoundsZombies();
  globalFlock->AddANumberOfZombies(normal, false);
  globalFlock->AddANumberOfZombies(super, true);
}

RoundZombies LevelManager::RoundsZombies() const {
  return SplitZombies(DontDestroy::Fibonacci(currentRound + 1), MaxZombiesOnScreen);
}

bool LevelManager::AddLevelScore(int points) {
  if (levelsArrayList.empty()) return false;
  levelsArrayList.back().AddScore(points);
  totalScore = SaturatingAdd(totalScore, points);
  currentHighScore = std::max(currentHighScore, totalScore);
  return true;
}

bool LevelManager::LevelFinished() {
  if (levelsArrayList.empty()) return false;
  levelsArrayList.back().LevelFinished();
  ++currentRound;
  if (DontDestroy::Instance) DontDestroy::Instance->GameRound = currentRound;
  return true;
}

void LevelManager::GameOver() {
  if (globalFlock) globalFlock->GameOver();
}

void LevelManager::RestartLevel() {
  if (levelsArrayList.empty()) return;
  // The points must come off before `ResetLevel` clears them. The subtraction runs in 64 bits so
  // that it cannot overflow before it is saturated. The high score keeps what it reached.
  totalScore = Saturate(std::int64_t{totalScore} - levelsArrayList.back().GetScore());
  levelsArrayList.back().ResetLevel();
}

void LevelManager::ResetLevels() {
  levelsArrayList.clear();
  totalScore = 0;
  currentRound = 1;
  if (globalFlock) globalFlock->Reset(false);
}

}  // namespace wex
