#pragma once

#include <cstdint>
#include <vector>

namespace wex {

/// The device's vibrator. Where there is none, nothing happens.
class Vibration {
 public:
  static void Vibrate(std::int64_t milliseconds);
  /// For a usual length of time.
  static void Vibrate();
  /// Pauses and vibrations in turn, repeated from the index `repeat` unless that is -1.
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }
};

}  // namespace wex
