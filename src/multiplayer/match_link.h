#pragma once

#include "multiplayer/pacing_gate.h"
#include "platform/net/client/link_manager.h"
#include "services/vocabulary.h"
#include "session/game_info.h"

namespace wex {

class GameLogic;

/// The messages of a game between a host and its guest, whichever screen has brought them together.
class MatchLink : public platform::LinkManager {
 public:
  using Connection = platform::Connection;
  using Message = platform::LinkMessage;

  static constexpr short BEGIN_WEX = 1002;
  static constexpr short BEGIN_CLIENT_WEX = 1003;
  static constexpr short ADD_ZOMBIE = 1004;
  static constexpr short ADD_SUPER_ZOMBIE = 1005;
  // Reserved, and never sent.
  static constexpr short DIED = 1006;
  static constexpr short PAUSED = 1007;
  static constexpr short END_SCREEN = 1008;

  /// How long a peer is waited for when it has come but not yet said that it is ready, on any
  /// road: in seconds of the game's time.
  static constexpr float kPatience = 20;

  struct MyMsgType {
    static constexpr short Score = 48;
  };
  struct StatusMessage {
    /// None when the payload was not a record.
    GameInfoPtr gameInfo;

    static StatusMessage Read(const Message& message) {
      return {GameInfo::Unpack(message.payload)};
    }
  };

  /// Whether the immediate-mode screen is drawn.
  bool showGUI = true;

  bool IsServer() const { return ServerActive(); }

  void SendStatusUpdate(const GameInfo& status);
  void SendAddZombieMessage();
  void SendAddSuperZombieMessage();

  virtual void OnServerReadyToBeginMessage(const Message& message) = 0;
  virtual void OnClientReadyToBeginMessage(const Message& message) = 0;
  virtual void OnStatusUpdate(const Message& message) = 0;
  void AddZombieMessage(const Message& message);
  void AddSuperZombieMessage(const Message& message);

  void OnConnectFailed(platform::LinkError error) override;
  /// An id that the game does not know: its sender is not speaking the game's protocol.
  void OnUnhandledMessage(const Message& message) override;

 protected:
  /// The connection between a host and its own client, which counts for nothing.
  static bool IsLocal(const Connection& connection) { return connection.hostId < 0; }
  /// The session that the link serves, if there is one yet.
  static Ref<GameLogic> Session();

  /// With the server when this device runs it, and else with the client. A message whose data is
  /// not of its id's kind is refused before it reaches them.
  void RegisterHandlers();
  /// Drops the link with the sender of a message that is not as the protocol says, and that alone.
  void Refuse(const Message& message, const std::string& why);

 private:
  void SendToOpponent(short id, const std::string& payload);
  void AddNewZombies(bool super);

  RivalZombieGate rivalZombies;
};

}  // namespace wex
