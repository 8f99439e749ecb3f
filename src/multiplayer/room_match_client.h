#pragma once

#include <functional>
#include <string>

#include "platform/net/table.h"
#include "session/game_logic.h"

namespace wex {

struct RoomMember {
  std::string nickname;
  int actorNumber = 0;
};

enum class RoomClientState {
  DISCONNECTED,
  CONNECTED_TO_NAME_SERVER,
  CONNECTING_TO_MASTER,
  CONNECTED_TO_MASTER,
  JOINED,
};

enum class RoomEventCode {
  HELLO = 1,
  GOODBYE = 2,
  GAME_STATE = 3,
  GAME_INFO = 4,
  PLAYER_QUIT = 5,
  ADD_ZOMBIE = 6,
};

using ConnectedChangeDeletegate = std::function<void(bool connected)>;
using EventPlayerListChangeDelegate = std::function<void(const RoomMember* member)>;
using EventPlayerBackgroundChangeDelegate = std::function<void(const RoomMember*, int level)>;
using EventPlayerGameStateChangedDelegate = std::function<void(GameLogic::GameState)>;
using EventPlayerGameInfoChangedDelegate = std::function<void(GameInfoPtr)>;
using EventPlayerNewZombiesChangedDelegate = std::function<void(bool super)>;

/// Links a two-player game to the other device through the room service.
class RoomMatchClient {
 public:
  // The keys of the events' tables.
  static constexpr const char* GAME_INFO = "GAME_INFO";
  static constexpr const char* GAME_STATE = "GAME_STATE";
  static constexpr const char* ADD_ZOMBIE = "ADD_ZOMBIE";
  static constexpr const char* UPDATE = "Update";

  RoomMatchClient(std::string appId, std::string gameVersion);
  ~RoomMatchClient();

  Ref<GameLogic> GameLogicScript;
  ConnectedChangeDeletegate OnConnected;
  EventPlayerListChangeDelegate OnEventJoin;
  EventPlayerListChangeDelegate OnEventLeave;
  EventPlayerBackgroundChangeDelegate OnEventBackground;
  EventPlayerGameStateChangedDelegate OnEventGameState;
  EventPlayerGameInfoChangedDelegate OnEventGameInfo;
  EventPlayerNewZombiesChangedDelegate OnEventNewZombies;

  RoomClientState State() const;
  bool IsConnectedAndReady() const;
  int RoomCount() const;
  const RoomMember* LocalPlayer() const;

  void CallConnect();
  platform::Routine ConnectAgain(float wait);
  bool HostARoom();
  bool JoinARandomRoom();
  void CloseRoom();
  void Leave(bool sendMessage);
  void SendMessage(RoomEventCode code, const std::string& key, platform::Value value);

  /// Takes in and sends out all that is waiting.
  void Service();
  /// The same, each at its own pace.
  void Update();
};

}  // namespace wex
