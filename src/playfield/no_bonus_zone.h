#pragma once

#include "playfield/creation_zone.h"

namespace wex {

/// A rectangle, by its lower left corner and size, in which the player counts as out of bounds.
class NoBonusZone : public CreationZone {
 public:
  float width;
  float height;

  NoBonusZone(float minX, float minY, float width, float height)
      : CreationZone(minX, minY, 0, 0), width(width), height(height) {}

  /// The lower and left edges are inside, the upper and right ones are not.
  bool IsPositionInside(platform::Vec2 point) const;
  std::string ToString() const override;
};

}  // namespace wex
