#pragma once

#include <vector>

#include "platform/clock.h"
#include "services/vocabulary.h"

namespace wex {

class GlobalFlock;

/// The record of one round.
struct LevelDetails {
  int levelNumber = 0;
  int levelScore = 0;
  platform::Ticks levelStartTime = 0;
  platform::Ticks levelFinishTime = 0;

  void LevelFinished();
  void ResetLevel();
  void AddScore(int points);
  int GetScore() const { return levelScore; }
  /// Negative until the round has finished.
  platform::Ticks LevelDuration() const { return levelFinishTime - levelStartTime; }
};

struct RoundZombies {
  int normal = 0;
  int super = 0;
  bool operator==(const RoundZombies&) const = default;
};
/// Every full five above `cap` become one super zombie.
RoundZombies SplitZombies(int count, int cap);

/// Keeps the rounds and the score of one game.
class LevelManager {
 public:
  LevelManager(Ref<GlobalFlock> globalFlock, int currentHighScore, int maxZombiesOnScreen);

  int MaxZombiesOnScreen;
  /// Whether the secret neighbour's bonus has been offered in this round.
  bool MiloOffered = false;

  /// Opens the present round and hands its zombies to the spawner.
  void StartNewLevel();
  /// Hands the spawner the present round's zombies once more, and opens nothing.
  void DealRoundAgain();
  // These two change nothing, and give false, before the first round has started.
  bool AddLevelScore(int points);
  bool LevelFinished();
  void GameOver();
  /// Takes the present round's points back.
  void RestartLevel();
  void ResetLevels();

  int GetTotalScore() const { return totalScore; }
  int GetCurrentHighScore() const { return currentHighScore; }
  int GetCurrentRound() const { return currentRound; }
  void SetCurrentRound(int round) { currentRound = round; }
  Ref<GlobalFlock> GetGlobalFlock() const { return globalFlock; }
  void SetGlobalFlock(Ref<GlobalFlock> flock) { globalFlock = flock; }

 private:
  int totalScore = 0;
  int currentHighScore;
  int currentRound = 1;
  RoundZombies RoundsZombies() const;
  Ref<GlobalFlock> globalFlock;
  /// The last is the present round's.
  std::vector<LevelDetails> levelsArrayList;
};

}  // namespace wex
