#pragma once

namespace wex {

/// Two numbers that belong together, such as the direction of an animation's blend.
struct FloatPairs {
  float x;
  float y;

  constexpr FloatPairs(float x, float y) : x(x), y(y) {}
  constexpr FloatPairs() : FloatPairs(0, 0) {}
  bool operator==(const FloatPairs&) const = default;
};

}  // namespace wex
