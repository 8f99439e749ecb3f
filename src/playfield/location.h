#pragma once

#include <string>
#include <vector>

namespace wex {

/// A node of the route search, and a cell of a route.
struct Location {
  int X = 0;
  int Y = 0;
  int F = 0;  ///< G + H
  int G = 0;  ///< how many nodes had been expanded when this one was reached
  int H = 0;  ///< the Manhattan distance to the target
  const Location* Parent = nullptr;

  std::string ToString() const;
};

/// From where the search ended back to its start; empty when there is no route. Each `Parent`
/// points at the next element, so a route is moved, not copied.
using Route = std::vector<Location>;

}  // namespace wex
