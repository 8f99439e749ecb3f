/*
 * Tries the multiples 1, 2, 3 and so on of width divided by height until the product is whole to
 * two decimals, and returns that product with the multiple.
 */
#include "session/aspect_ratio.h"

#include <cmath>

#include "platform/device/numbers.h"
#include "platform/log.h"

namespace wex {

using platform::FormatFloat;
using platform::Vec2;

Vec2 AspectRatio::GetAspectRatio(int x, int y, bool debug) {
  return GetAspectRatio(Vec2{static_cast<float>(x), static_cast<float>(y)}, debug);
}

Vec2 AspectRatio::GetAspectRatio(Vec2 size, bool debug) {
  // Some multiple up to this is whole to two decimals, unless the ratio is no number.
  constexpr float kLastMultiple = 200;
  // A height of 0 under a positive width gives infinity, which passes as whole at once and is
  // returned with 1.
  const float ratio = size.x / size.y;
  const auto toTwoDecimals = [](double value) { return std::nearbyint(value * 100) / 100; };
  float multiple = 1;
  // For 1920 by 1080, 1.7778 times 8 is 14.22, and times 9 is 16.00, which ends the search.
  while (multiple < kLastMultiple &&
         toTwoDecimals(ratio * multiple) != std::nearbyint(ratio * multiple))
    ++multiple;

  if (debug) {
    platform::Log("Aspect ratio is " + FormatFloat(ratio * multiple) + ":" + FormatFloat(multiple) +
                  " (Resolution: " + FormatFloat(size.x) + "x" + FormatFloat(size.y) + ")");
  }
  return {static_cast<float>(toTwoDecimals(ratio * multiple)), multiple};
}

}  // namespace wex
