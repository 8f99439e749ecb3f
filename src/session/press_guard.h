#pragma once

#include "platform/clock.h"

namespace wex {

/// Keeps a button from taking one hasty double tap for two presses, or a tap that was meant for
/// the screen before.
class PressGuard {
 public:
  void Restart() { lastClicked = platform::Now(); }

  bool Accept() {
    if (platform::Now() - lastClicked < kShortestGap) return false;
    Restart();
    return true;
  }

 private:
  static constexpr platform::Ticks kShortestGap = platform::kTicksPerSecond / 2;

  platform::Ticks lastClicked = 0;
};

}  // namespace wex
