/*
 * Sorts the game's states and finds the session through the scene for code that holds no reference
 * to it. StateInScene answers UNKNOWN when there is no session.
 */
#include "platform/scene/scene.h"
#include "services/enum_name.h"
#include "session/game_logic.h"

namespace wex {

using enum GameLogic::GameState;

bool GameLogic::IsLost(GameState state) {
  return state == LOST_ALL_PROPERTIES_DESTROYED || state == LOST_PLAYER_DEAD ||
         state == LOST_ALL_MY_ZOMBIES_DEAD;
}

// LEVEL_ENDED does not count as over, since another round can follow it.
bool GameLogic::IsOver(GameState state) {
  return IsLost(state) || state == WON || state == PLAYER_DROPPED_OUT;
}

Ref<GameLogic> GameLogic::InScene() {
  const auto engine = platform::FindWithTag("GameEngine");
  return engine ? engine->Get<GameLogic>() : nullptr;
}

GameLogic::GameState GameLogic::StateInScene() {
  const auto session = InScene();
  return session ? session->GetGameState() : UNKNOWN;
}

std::string NameOf(GameLogic::GameState state) {
  // Names are matched to states by position, so they must keep the enumerators' order.
  return NameIn({"UNKNOWN", "OPTIONS", "PAUSED", "MENU", "COUNTING", "PLAYING", "WON",
                 "LEVEL_ENDED", "LOST_ALL_PROPERTIES_DESTROYED", "LOST_PLAYER_DEAD",
                 "LOST_ALL_MY_ZOMBIES_DEAD", "WAITING_FOR_OTHER_PLAYER", "ARE_YOU_SURE",
                 "PLAYER_DROPPED_OUT", "CONNECTION_ERROR", "KEEP_ALIVE"},
                state);
}

}  // namespace wex
