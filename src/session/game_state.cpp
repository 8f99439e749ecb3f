#include <array>

#include "session/game_logic.h"

namespace wex {

std::string NameOf(GameLogic::GameState state) {
  constexpr std::array kNames{"UNKNOWN",
                              "OPTIONS",
                              "PAUSED",
                              "MENU",
                              "COUNTING",
                              "PLAYING",
                              "WON",
                              "LEVEL_ENDED",
                              "LOST_ALL_PROPERTIES_DESTROYED",
                              "LOST_PLAYER_DEAD",
                              "LOST_ALL_MY_ZOMBIES_DEAD",
                              "WAITING_FOR_OTHER_PLAYER",
                              "ARE_YOU_SURE",
                              "PLAYER_DROPPED_OUT",
                              "CONNECTION_ERROR",
                              "KEEP_ALIVE"};
  const int number = static_cast<int>(state);
  return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

}  // namespace wex
