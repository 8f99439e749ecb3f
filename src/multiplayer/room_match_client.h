/*
 * Defines the event codes and table keys of a room match, and the client that speaks them. The
 * owner fills the slots and `GameLogicScript`, then hosts or joins, and has to keep calling
 * `Update`, since dispatching and sending happen there. What the other device reports comes back
 * through the slots, except running status records, which go straight to the session.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "multiplayer/pacing_gate.h"
#include "platform/net/client/room_client.h"
#include "session/game_logic.h"

namespace wex {

// The numbers travel as event codes, so both devices must agree on them; renumbering one breaks
// play with a device that has the old numbers.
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
class RoomMatchClient : public platform::RoomClient, public platform::Tracked {
 public:
  // The keys of the events' tables.
  static constexpr const char* GAME_INFO = "GAME_INFO";
  static constexpr const char* GAME_STATE = "GAME_STATE";
  static constexpr const char* ADD_ZOMBIE = "ADD_ZOMBIE";
  // The key of the plain-text `SendMessage`, under which HELLO and GOODBYE carry their words.
  static constexpr const char* UPDATE = "Update";

  // Both the size of a hosted room and the size asked for when joining a random one.
  static constexpr int kPlayers = 2;

  RoomMatchClient(std::string appId, std::string gameVersion);

  Ref<GameLogic> GameLogicScript;
  // True once the master is reached, false when the link drops for a cause. Any of these slots may
  // stay empty.
  ConnectedChangeDeletegate OnConnected;
  // The member is null when the newcomer was not yet in the room's books, which is how the other
  // player's arrival looks. The pointer is good only during the call.
  EventPlayerListChangeDelegate OnEventJoin;
  EventPlayerListChangeDelegate OnEventLeave;
  EventPlayerBackgroundChangeDelegate OnEventBackground;
  EventPlayerGameStateChangedDelegate OnEventGameState;
  // Told only when the other player quits and its message holds an entry for the record.
  EventPlayerGameInfoChangedDelegate OnEventGameInfo;
  EventPlayerNewZombiesChangedDelegate OnEventNewZombies;

  // In milliseconds. Taking in is paced ten times finer than sending out.
  PacingGate DispatchInterval{10};
  PacingGate SendInterval{100};
  std::optional<PacingGate> UpdateOthersInterval;
  RivalZombieGate RivalZombies;

  // Points into this client, so it must not be used after the client is gone.
  const RoomMember* LocalPlayer() const { return &localMember; }
  static std::int64_t Timestamp() { return PacingGate::Milliseconds(); }

  /// Refused for an empty address, and while connected.
  bool SetMasterAddress(const std::string& address);
  void CallConnect();
  // Waits `wait` seconds, then connects if the client still exists.
  platform::Routine ConnectAgain(float wait);

  /// When it is not ready, it connects instead and gives false.
  bool HostARoom();
  bool CreateARoom(const std::string& roomName, platform::RoomOptions options);
  // Gives false without asking when the lobby shows no rooms.
  bool JoinARandomRoom();
  void Leave(bool sendMessage);
  void CloseRoom();

  void SendMessage(RoomEventCode code, const std::string& text);
  void SendMessage(RoomEventCode code, const std::string& key, platform::Value value);
  void SendPositionUpdate() {}

  /// Like `Service`, but taking in and sending out each keep their own pace.
  void Update();

  void OnRoomEvent(const platform::RoomEvent& event) override;
  void OnRequestAnswered(const platform::RoomResponse& response) override;
  void OnLinkStatusChanged(platform::LinkStatus status) override;
  void OnStateChanged(RoomClientState newState);
  RoomMember CreatePlayer(const std::string& nickname, int actorNumber, bool isLocal) override;
  platform::Room CreateRoom(const std::string& name, const platform::RoomOptions& options) override;

 private:
  std::optional<RoomMember> MemberNumbered(int actorNumber) const;
  void TakeGameEvent(const platform::RoomEvent& event, const RoomMember* sender);
  void TakeQuit(const platform::Table& content);
  void TakeJoin(const RoomMember* member);
  void GreetHost();
};

}  // namespace wex
