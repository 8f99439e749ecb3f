#pragma once

#include "platform/math.h"

namespace wex {

/// Finds the smallest whole numbers for a ratio: (16, 9) for 1920 by 1080.
class AspectRatio {
 public:
  /// With `debug`, also logs them.
  static platform::Vec2 GetAspectRatio(int x, int y, bool debug = false);
  static platform::Vec2 GetAspectRatio(platform::Vec2 size, bool debug = false);
};

}  // namespace wex
