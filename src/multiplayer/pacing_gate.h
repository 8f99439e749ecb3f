#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/net/token_bucket.h"

namespace wex {

/// Falls due when more than its interval has passed since it was last reset.
class PacingGate {
 public:
  explicit PacingGate(int milliseconds) : interval(milliseconds) {}

  int interval;
  bool enabled = true;

  static std::int64_t Milliseconds() { return platform::Now() / platform::kTicksPerMillisecond; }
  bool IsDue() const { return enabled && Milliseconds() - lastReset > interval; }
  void Reset() { lastReset = Milliseconds(); }

 private:
  std::int64_t lastReset = Milliseconds();
};

/// Lets through `perMinute` on average, and up to `burst` at once after a rest, by the game's
/// clock.
class RateGate {
 public:
  RateGate(int perMinute, int burst) : bucket(perMinute, burst, Now()) {}

  bool Admit() { return bucket.Admit(Now()); }

 private:
  static std::uint32_t Now() { return static_cast<std::uint32_t>(PacingGate::Milliseconds()); }

  platform::TokenBucket bucket;
};

/// A rival's zombies come with its kills, a message for each kill, so none can come faster than a
/// player kills. The quickest player we know, ten fingers that each strike in every frame, killed
/// at most 105 in one second and 38 a second over ten seconds, in round 16 where the pool of
/// zombies runs dry. The gate lets through half as much again at once, and a third more for as long
/// as it goes on; what comes faster is dropped.
///
/// A super zombie comes only with a syringe, one of the bonuses, which are dealt at most one in
/// three seconds and of which the bar holds at most four. The gate lets through six at once and
/// one in two seconds after that.
class RivalZombieGate {
 public:
  static constexpr int kMostASecond = 50;
  static constexpr int kMostAtOnce = 160;
  static constexpr int kMostSupersAtOnce = 6;
  static constexpr int kMostSupersAMinute = 30;

  /// Whether a message of the rival's zombies is to be taken; one that is not is logged.
  bool Admit(bool super) {
    if ((super ? supers : kills).Admit()) return true;
    // Once a second at most, since a flood would flood the log too.
    if (dropped++ == 0 || logGate.IsDue()) {
      logGate.Reset();
      platform::Log(std::string("Dropped a rival's ") + (super ? "super zombie" : "two zombies") +
                    ", sent faster than kills can send them; " + std::to_string(dropped) +
                    " dropped so far.");
    }
    return false;
  }

 private:
  RateGate kills{kMostASecond * 60, kMostAtOnce};
  RateGate supers{kMostSupersAMinute, kMostSupersAtOnce};
  PacingGate logGate{1000};
  int dropped = 0;
};

}  // namespace wex
