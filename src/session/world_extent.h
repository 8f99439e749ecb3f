#pragma once

namespace wex {

/// A rectangle of the world by two corners.
struct WorldExtent {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
};

}  // namespace wex
