#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wex {

/// A point of a level, in world units.
struct FPoint {
  float x = 0;
  float y = 0;

  bool operator==(const FPoint&) const = default;
  std::string ToString() const;
};

/// A vertex that the level text got wrong leaves its place empty.
using Polygon = std::vector<std::optional<FPoint>>;

}  // namespace wex
