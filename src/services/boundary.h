#pragma once

namespace wex {

/// Limits on both axes.
struct Boundary {
  float xMin = 0;
  float xMax = 0;
  float yMin = 0;
  float yMax = 0;
};

}  // namespace wex
