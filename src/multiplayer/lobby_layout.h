#pragma once

#include "services/vocabulary.h"

// The pieces of a lobby that lists its players. WeX's own lobby starts as soon as two have met.

namespace wex {

/// One player's row.
class LobbyPlayer : public platform::Component {
 public:
  Ref<SceneObject> joinButton, removeButton;
  bool readyToBegin = false;
  /// Plays on this device.
  bool isLocal = false;
  bool isServer = false;
  /// -1 for none.
  short playerControllerId = -1;
  /// The whole seconds to the start, as last told.
  int countdown = 0;
};

class LobbyTopPanel : public platform::Component {
 public:
  bool isInGame = false;
};

/// Stands on the lobby's object, to carry what a row knows over to the player in the game.
class LobbyHook : public platform::Component {
 public:
  virtual void OnLobbyPlayerSceneLoaded(Ref<SceneObject> lobbyPlayer,
                                        Ref<SceneObject> gamePlayer) = 0;
};

}  // namespace wex
