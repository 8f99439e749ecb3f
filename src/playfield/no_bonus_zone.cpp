/*
 * Tests points against a rectangle made from the zone's corner and size. With minX 2 and width 3,
 * x = 2 is inside and x = 5 is not.
 */
#include "playfield/no_bonus_zone.h"

#include "platform/device/numbers.h"

namespace wex {

using platform::FormatFloat;

bool NoBonusZone::IsPositionInside(platform::Vec2 point) const {
  return platform::Rect{minX, minY, width, height}.Contains(point);
}

std::string NoBonusZone::ToString() const {
  return "minX: " + FormatFloat(minX) + ", minY: " + FormatFloat(minY) +
         ", width: " + FormatFloat(width) + ", height: " + FormatFloat(height);
}

}  // namespace wex
