/*
 * Turns each request into one platform call: a plain length of time, or a pattern with its repeat
 * index, where an empty pattern stands for cancelling.
 */
#include "services/vibration.h"

#include "platform/device/device.h"

namespace wex {

void Vibration::Vibrate(std::int64_t milliseconds) { platform::Vibrate(milliseconds); }

void Vibration::Vibrate() {
  constexpr int kUsualMilliseconds = 500;
  platform::Vibrate(kUsualMilliseconds);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  platform::Vibrate(platform::VibrationPattern{pattern, repeat});
}

void Vibration::Cancel() { platform::Vibrate(platform::VibrationPattern{}); }

}  // namespace wex
