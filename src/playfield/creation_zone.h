#pragma once

#include <string>

#include "platform/math.h"

namespace wex {

/// An upright rectangle of the world in which zombies appear.
class CreationZone {
 public:
  float minX;
  float minY;
  float maxX;
  float maxY;

  CreationZone(float minX, float minY, float maxX, float maxY)
      : minX(minX), minY(minY), maxX(maxX), maxY(maxY) {}
  virtual ~CreationZone() = default;

  /// A new random point each time.
  platform::Vec3 GetPositionInside() const;
  virtual std::string ToString() const;
};

}  // namespace wex
