#pragma once

#include <optional>
#include <vector>

namespace platform {

/// Finds room for rectangles in a square, in rows of about equal height, as they come.
class ShelfPacker {
 public:
  struct Spot {
    int x = 0;
    int y = 0;
  };

  explicit ShelfPacker(int side) : side(side) {}

  /// None when the square is too full.
  std::optional<Spot> Place(int width, int height);

 private:
  struct Shelf {
    Spot free;
    int height = 0;
  };

  int side;
  int usedHeight = 0;
  std::vector<Shelf> shelves;
};

}  // namespace platform
