#pragma once

#include <chrono>

#include "platform/clock.h"

namespace platform {

/// Keeps the game at its fixed rate of frames, whatever the display or the machine manages.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame =
      Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  /// The most frames that run for one that is drawn. Time lost beyond that stays lost.
  static constexpr int kMostFramesAtOnce = 6;

  explicit FramePacer(Clock::time_point start) : next(start) {}

  /// When there is next a frame to run.
  Clock::time_point NextFrame() const { return next; }

  /// How many frames to run now, of which only the last is to be drawn.
  int TakeDueFrames(Clock::time_point now) {
    if (now < next) return 0;
    const auto due = (now - next) / kFrame + 1;
    next += due * kFrame;
    return due < kMostFramesAtOnce ? static_cast<int>(due) : kMostFramesAtOnce;
  }

 private:
  Clock::time_point next;
};

}  // namespace platform
