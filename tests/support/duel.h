#pragma once

#include "multiplayer/lobby_manager.h"
#include "multiplayer/room_match_client.h"
#include "support/menu_play.h"
#include "support/test_network.h"

namespace wex::testing {

/// An opponent in a room, who says what the test tells it to and remembers what it hears.
class RoomPeer : public platform::RoomClient {
 public:
  RoomPeer();

  std::vector<platform::RoomEvent> events;

  void Say(RoomEventCode code, const std::string& key, platform::Value value);
  int Heard(RoomEventCode code) const;

 private:
  void OnRoomEvent(const platform::RoomEvent& event) override;
};

/// The same on the lobby's link, at either end.
class LinkPeer : public platform::LinkManager {
 public:
  std::vector<platform::LinkMessage> messages;
  bool linked = false;

  void Say(short id, const std::string& payload);
  int Heard(short id) const;

 private:
  void OnServerLinked(const platform::Connection& connection) override { Listen(connection); }
  void OnClientLinked(const platform::Connection& connection) override { Listen(connection); }
  void OnServerUnlinked(const platform::Connection& /*connection*/) override { linked = false; }
  void OnClientUnlinked(const platform::Connection& /*connection*/) override { linked = false; }
  void Listen(const platform::Connection& connection);
};

/// A record that is in `state`.
GameInfo StatusIn(GameLogic::GameState state, int zombiesLeft = 7);

/// The real game against a scripted opponent, with the real server, all in this process.
class Duel : public MenuPlay {
 protected:
  using enum GameLogic::GameState;

  Duel();
  ~Duel() override;

  /// Runs everybody in real time, since that is what the network goes by. Each turn is also a
  /// frame, so the game's clock runs at whatever pace the machine allows: only the lines' patience,
  /// far beyond this wait, keeps their real-time ends out of the race.
  bool Settle(const std::function<bool()>& done);
  bool SettleIn(GameLogic::GameState state);
  /// Until that object is switched on.
  bool SettleOn(std::string_view name);
  void StartServer();

  /// The game scene with its start dialog, on that level.
  void OpenStartDialog(int level = 0);
  void OpenLobby(int level = 0);
  static LobbyManager& Lobby() { return *LobbyManager::s_Singleton; }

  /// Connected to the server.
  RoomPeer& NewRoomPeer(const std::string& nickname = "peer");
  static LinkPeer& NewLinkPeer();
  /// Announces `payload` on the LAN until it is destroyed.
  static SceneObject& NewBeacon(const std::string& payload);

  // From the start dialog or the lobby into the countdown, with this game as the host.
  RoomPeer& HostInRoom(const std::string& nickname = "peer");
  LinkPeer& HostOnLan();

  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<RoomPeer>> roomPeers;
};

}  // namespace wex::testing
