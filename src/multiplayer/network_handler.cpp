/*
 * Passes game state and level from the multiplayer link to the session, and the session's status,
 * zombies and end to the lobby. A state or level that arrives before `GameLogicScript` is set is
 * cached, and `OnStarted` replays it once the session is found. The static calls from the link go
 * through `Instance` and do nothing without one, while outgoing calls look the lobby up afresh
 * each time.
 */
#include "multiplayer/network_handler.h"

#include "multiplayer/lobby_manager.h"
#include "platform/scene/scene.h"
#include "playfield/global_flock.h"

namespace wex {
namespace {

Ref<LobbyManager> Lobby() {
  const auto object = platform::Find(LobbyManager::kObjectName);
  return object ? object->Get<LobbyManager>() : nullptr;
}

}  // namespace

void NetworkHandler::OnCreated() {
  if (!Instance) Instance = this;
}

void NetworkHandler::OnStarted() {
  if (Object().Name() == "GameEngine(Clone)(Clone)") return SetEnabled(false);
  if (!GameLogicScript) GameLogicScript = Object().Get<GameLogic>();
  // Has to follow the binding above, since without a session it returns at once and the cached
  // values stay unused.
  RunCachedValues();
  globalFlock = GlobalFlock::Instance;
}

void NetworkHandler::TellSession(GameLogic::GameState state) {
  if (Instance) Instance->SetGameState(state);
}

void NetworkHandler::TellSessionLinkLost() {
  if (!Instance) return;
  if (Instance->GameLogicScript) return Instance->GameLogicScript->LoseOwnLink();
  // With no session bound yet, this caches the drop-out, to be replayed at the start.
  Instance->SetGameState(GameLogic::GameState::PLAYER_DROPPED_OUT);
}

void NetworkHandler::SetGameState(GameLogic::GameState state) {
  if (GameLogicScript) {
    GameLogicScript->SetGameState(state, nullptr);
  } else {
    cachedGameState = state;
  }
}

void NetworkHandler::SetGameLevel(int level) {
  if (GameLogicScript) {
    GameLogicScript->SetGameLevel(level);
  } else {
    cachedGameLevel = level;
  }
}

void NetworkHandler::RunCachedValues() {
  if (!GameLogicScript) return;
  // The session is bound here, so these setters reach it and not the cache.
  if (cachedGameState != GameLogic::GameState::UNKNOWN) SetGameState(cachedGameState);
  if (cachedGameLevel != kNoLevel) SetGameLevel(cachedGameLevel);
}

void NetworkHandler::AddNewZombies(bool super) {
  if (globalFlock) globalFlock->TakeFromOpponent(super);
}

void NetworkHandler::SendStatusUpdate(const GameInfo& status) {
  if (const auto lobby = Lobby()) lobby->SendStatusUpdate(status);
}

void NetworkHandler::AddZombie(bool super) {
  if (const auto lobby = Lobby()) {
    super ? lobby->SendAddSuperZombieMessage() : lobby->SendAddZombieMessage();
  }
}

void NetworkHandler::EndLink() {
  if (const auto lobby = Lobby()) lobby->EndWithGame();
}

}  // namespace wex
