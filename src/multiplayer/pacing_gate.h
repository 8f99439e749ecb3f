#pragma once

#include <cstdint>

#include "platform/clock.h"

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

}  // namespace wex
