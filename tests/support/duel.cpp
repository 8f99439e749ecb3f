/*
 * Runs the game, a room server and scripted opponents together in one process. Settle is the hub:
 * each pass polls the server, services the room peers and runs one frame, until a condition holds
 * or a minute is up, and the helpers that connect a peer or reach the countdown wait through it.
 * Peers keep what they receive in vectors, which their Heard methods count. Room peers belong to
 * the fixture and are serviced by hand, while a link peer is a component on an object in the
 * game's own scene.
 */
#include "support/duel.h"

#include <algorithm>
#include <thread>

#include "platform/net/client/lan_beacon.h"
#include "platform/random.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "settings.h"

namespace wex::testing {

RoomPeer::RoomPeer() : RoomClient(settings::kRoomAppId, settings::kVersion) {}

void RoomPeer::Say(RoomEventCode code, const std::string& key, platform::Value value) {
  RaiseEvent(static_cast<int>(code), {{key, std::move(value)}});
}

int RoomPeer::Heard(RoomEventCode code) const {
  return static_cast<int>(
      std::ranges::count(events, static_cast<int>(code), &platform::RoomEvent::code));
}

// The base class handles the event before it is recorded, so once Heard counts it the client's own
// state is up to date.
void RoomPeer::OnRoomEvent(const platform::RoomEvent& event) {
  RoomClient::OnRoomEvent(event);
  events.push_back(event);
}

void LinkPeer::Say(short id, const std::string& payload) {
  ServerActive() ? SendToAll(id, payload) : SendToServer(id, payload);
}

int LinkPeer::Heard(short id) const {
  return static_cast<int>(std::ranges::count(messages, id, &platform::LinkMessage::id));
}

void LinkPeer::Listen(const platform::Connection& connection) {
  // A connection with a negative host id is ignored: linked stays as it was and no handler is
  // registered for it.
  if (connection.hostId < 0) return;
  linked = true;
  const Handler keep = [this](const platform::LinkMessage& each) { messages.push_back(each); };
  // Only these ids are recorded, so Heard stays at 0 for any other id, even if such a message
  // arrives.
  for (const short id : {48, 1002, 1003, 1004, 1005}) {
    ServerActive() ? RegisterServerHandler(id, keep) : RegisterClientHandler(id, keep);
  }
}

GameInfo StatusIn(GameLogic::GameState state, int zombiesLeft) {
  return {.Score = 1230, .ZombiesLeft = zombiesLeft, .State = static_cast<int>(state)};
}

Duel::Duel() {
  config.network = PrivateNetwork();
  config.network.timeoutMilliseconds = kPatientMilliseconds;
  // The base constructor has already started an engine, so the network settings take effect only
  // through this restart.
  Restart();
  StartServer();
}

Duel::~Duel() = default;

void Duel::StartServer() {
  // The old server is destroyed first; assignment alone would build the new one on the same port
  // while the old one still existed.
  server.reset();
  server = StartRoomServer(config.network.roomPort, {.greetingMilliseconds = kPatientMilliseconds,
                                                     .timeoutMilliseconds = kPatientMilliseconds});
}

bool Duel::Settle(const std::function<bool()>& done) {
  // The condition is tested before each pass, so one that already holds costs no frame.
  for (const auto end = std::chrono::steady_clock::now() + 60s; !done();) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (server) server->Poll();
    for (const auto& peer : roomPeers) peer->Service();
    RunFrames();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

bool Duel::SettleIn(GameLogic::GameState state) {
  return Settle([state] { return Session().GetGameState() == state; });
}

bool Duel::SettleOn(std::string_view name) {
  return Settle([name] { return static_cast<bool>(platform::Find(name)); });
}

void Duel::OpenStartDialog(int level) {
  PrepareRun();
  UserSettings::gamerHowToPlayMPVisited = true;
  DontDestroy::Instance->SetSinglePlayerGame(false);
  // A two-player game draws its level.
  std::uint32_t seed = 0;
  // Tries seeds 1, 2, 3 and so on until the draw yields the wanted level, which must therefore be
  // one that can be drawn.
  do {
    platform::SeedRandom(++seed);
    StartLevel(level);
  } while (DontDestroy::Instance->CurrentGameLevel != level);
}

void Duel::OpenLobby(int level) {
  OpenStartDialog(level);
  Press("LanButton");
  RunFrames(2);
}

RoomPeer& Duel::NewRoomPeer(const std::string& nickname) {
  // The vector holds pointers, so the returned reference stays valid when later peers make it
  // grow.
  RoomPeer& peer = *roomPeers.emplace_back(std::make_unique<RoomPeer>());
  peer.localMember.nickname = nickname;
  peer.Connect();
  EXPECT_TRUE(Settle([&] { return peer.IsConnectedAndReady(); }));
  return peer;
}

LinkPeer& Duel::NewLinkPeer() {
  SceneObject& device = platform::CreateObject("Other device");
  platform::KeepAcrossScenes(device);
  return device.Add<LinkPeer>();
}

SceneObject& Duel::NewBeacon(const std::string& payload) {
  auto& beacon = platform::CreateObject("Other beacon").Add<platform::LanBeacon>();
  beacon.broadcastData = payload;
  beacon.StartBroadcasting();
  return beacon.Object();
}

// The order matters: the room must be listed before the peer asks for a random one, and the peer
// answers HELLO only after hearing the game's.
RoomPeer& Duel::HostInRoom(const std::string& nickname) {
  RoomPeer& peer = NewRoomPeer(nickname);
  EXPECT_TRUE(SettleOn("HostButton"));
  Press("HostButton");
  EXPECT_TRUE(Settle([&] { return peer.RoomCount() > 0; }));
  peer.RequestRandomRoom(RoomMatchClient::kPlayers);
  EXPECT_TRUE(Settle([&] { return peer.Heard(RoomEventCode::HELLO) > 0; }));
  peer.Say(RoomEventCode::HELLO, RoomMatchClient::UPDATE, "Hello from: " + nickname);
  EXPECT_TRUE(SettleIn(COUNTING));
  return peer;
}

LinkPeer& Duel::HostOnLan() {
  Press("CreateLANBrownButton");
  LinkPeer& peer = NewLinkPeer();
  peer.StartClient();
  // Listen registers the peer's handlers as it sets linked, so nothing is said before the peer can
  // also hear the replies.
  EXPECT_TRUE(Settle([&] { return peer.linked; }));
  peer.Say(LobbyManager::BEGIN_WEX, platform::LinkMessage::Integer(4));
  EXPECT_TRUE(SettleIn(COUNTING));
  return peer;
}

}  // namespace wex::testing
