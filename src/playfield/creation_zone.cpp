/*
 * Draws random points inside a rectangle and prints its bounds.
 */
#include "playfield/creation_zone.h"

#include <algorithm>

#include "platform/device/numbers.h"
#include "platform/random.h"

namespace wex {

using platform::FormatFloat;

platform::Vec3 CreationZone::GetPositionInside() const {
  // The bounds are sorted first, so a zone whose minimum exceeds its maximum still yields a valid
  // range.
  const auto between = [](float a, float b) {
    return platform::RandomFloat(std::min(a, b), std::max(a, b));
  };
  return {between(minX, maxX), between(minY, maxY), 0};
}

std::string CreationZone::ToString() const {
  return "minX: " + FormatFloat(minX) + ", minY: " + FormatFloat(minY) +
         ", maxX: " + FormatFloat(maxX) + ", maxY: " + FormatFloat(maxY);
}

}  // namespace wex
