#pragma once

#include <optional>
#include <vector>

namespace platform {

/// Finds room for rectangles in a square as they come, each as low as it fits on the outline of
/// those placed before it, which leaves few holes whatever their sizes.
class SkylinePacker {
 public:
  struct Spot {
    int x = 0;
    int y = 0;
  };

  explicit SkylinePacker(int side) : side(side), outline{{0, 0, side}} {}

  /// None when the square is too full.
  std::optional<Spot> Place(int width, int height);

 private:
  /// Where the outline is at `y` from `x` on, for `width`.
  struct Step {
    int x = 0;
    int y = 0;
    int width = 0;
  };

  int side;
  std::vector<Step> outline;  ///< from left to right, across the whole side
};

}  // namespace platform
