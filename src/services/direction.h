#pragma once

namespace wex {

/// The eight ways that a figure can face; `Player::TypeOfDirection`.
enum class Direction {
  UNKNOWN = 0,
  UP = 1,
  LEFT = 2,
  RIGHT = 3,
  DOWN = 4,
  UP_LEFT = 5,
  UP_RIGHT = 6,
  DOWN_LEFT = 7,
  DOWN_RIGHT = 8,
};

}  // namespace wex
