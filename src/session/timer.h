#pragma once

#include <string>

namespace wex {

/// Adds up the time that it is fed until a wait is over.
class Timer {
 public:
  static constexpr int kNeverStarted = -1;
  static constexpr int kRunning = 0;
  static constexpr int kExpired = 1;

  std::string Name;
  /// Starts over instead of expiring.
  bool Repeating = false;
  bool PauseOnTimerExpire = false;

  void SetWaitTime(float seconds, bool repeating);
  float WaitTime() const { return waitTime; }
  void UpdateTimer(float seconds);
  int Expired() const { return expired; }
  /// Begins the same wait again.
  void Restart();
  /// Forgets the wait.
  void Reset();

 private:
  float waitTime = 0;
  float timer = 0;
  int expired = kNeverStarted;
};

}  // namespace wex
