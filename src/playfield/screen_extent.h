#pragma once

#include <algorithm>

#include "services/vocabulary.h"

namespace wex {

/// The nearest point within the bounds that `DontDestroy::GetScreenExtent` gives.
inline Vec2 HeldInside(Vec2 point, const Rect& extent) {
  const auto [left, top, right, bottom] = extent;
  return {std::max(std::min(point.x, right), left), std::max(std::min(point.y, top), bottom)};
}

}  // namespace wex
