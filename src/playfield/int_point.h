#pragma once

#include <string>

namespace wex {

/// A cell of the grid: column 0 is at the left, row 0 at the top.
struct IntPoint {
  int x = 0;
  int y = 0;

  bool operator==(const IntPoint&) const = default;
  std::string ToString() const { return "x: " + std::to_string(x) + ", y: " + std::to_string(y); }
};

}  // namespace wex
