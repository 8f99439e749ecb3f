#pragma once

#include "session/game_logic.h"

namespace wex {

/// Stands on the session's object, and joins it to the lobby's link.
class NetworkHandler : public platform::Component {
 public:
  static inline Ref<NetworkHandler> Instance;

  Ref<GameLogic> GameLogicScript;

  void OnCreated() override;
  void OnStarted() override;

  // From the link. What comes before the session is bound is kept until it is.
  /// `SetGameState` of the instance, if there is one.
  static void TellSession(GameLogic::GameState state);
  /// That the link to the host has gone, which is a drop-out of this device's own.
  static void TellSessionLinkLost();
  void SetGameState(GameLogic::GameState state);
  void SetGameLevel(int level);
  void RunCachedValues();
  void AddNewZombies(bool super);

  // To the link. Without a lobby these do nothing.
  void SendStatusUpdate(const GameInfo& status);
  void AddZombie(bool super);
  /// The game is over, and takes the lobby with it.
  static void EndLink();

  void CmdAddZombie() {}
  void RpcAddZombie() {}
  void RpcStartGame() {}

 private:
  static constexpr int kNoLevel = -1;

  GameLogic::GameState cachedGameState = GameLogic::GameState::UNKNOWN;
  int cachedGameLevel = kNoLevel;
  Ref<GlobalFlock> globalFlock;
};

}  // namespace wex
