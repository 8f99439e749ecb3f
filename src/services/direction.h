#pragma once

#include <array>
#include <string_view>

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

/// Such as "UP_LEFT".
constexpr std::string_view NameOf(Direction direction) {
  constexpr std::array kNames{"UNKNOWN", "UP",       "LEFT",      "RIGHT",     "DOWN",
                              "UP_LEFT", "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT"};
  const auto index = static_cast<std::size_t>(direction);
  return kNames[index < kNames.size() ? index : 0];
}

}  // namespace wex
