#pragma once

#include <climits>
#include <cstdint>

namespace wex {

/// The nearest `int`: scores and statistics stay at the ends of their range instead of overflowing.
constexpr int Saturate(std::int64_t value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) { return Saturate(a + b); }

}  // namespace wex
