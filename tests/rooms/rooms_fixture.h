#pragma once

#include <thread>

#include "platform/net/client/room_client.h"
#include "settings.h"
#include "support/engine_test.h"
#include "support/test_network.h"

namespace wex::testing {

/// Remembers what it is told.
class Guest : public platform::RoomClient {
 public:
  explicit Guest(const char* version = settings::kVersion, const char* appId = settings::kRoomAppId)
      : RoomClient(appId, version) {}

  std::vector<platform::RoomEvent> events;
  std::vector<platform::RoomResponse> responses;

 private:
  void OnRoomEvent(const platform::RoomEvent& event) override {
    RoomClient::OnRoomEvent(event);
    if (event.code < platform::RoomEvent::kMemberJoined) events.push_back(event);
  }
  void OnRequestAnswered(const platform::RoomResponse& response) override {
    responses.push_back(response);
  }
};

/// The real server and real clients, over loopback.
class Rooms : public EngineTest {
 protected:
  using enum platform::RoomClientState;

  Rooms() {
    config.network = PrivateNetwork();
    config.network.timeoutMilliseconds = kPatientMilliseconds;
    Restart();
    StartServer();
  }

  /// Anew, as patient as the guests, unless the test says otherwise.
  void StartServer(RoomServer::Options options = {.greetingMilliseconds = kPatientMilliseconds,
                                                  .timeoutMilliseconds = kPatientMilliseconds}) {
    server.reset();
    server = StartRoomServer(config.network.roomPort, std::move(options));
  }

  /// Pumps everybody in real time, since that is what the network goes by. Each turn is also a
  /// frame, so the game's clock runs at whatever pace the machine allows: only the lines' patience,
  /// far beyond this wait, keeps their real-time ends out of the race.
  bool Settle(const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + 60s; !done();) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (server) server->Poll();
      if (alsoPump) alsoPump();
      for (const auto& guest : guests) guest->Service();
      RunFrames();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  Guest& NewGuest(const std::string& address = {}) {
    Guest& guest = *guests.emplace_back(std::make_unique<Guest>());
    guest.masterAddress = address;
    guest.Connect();
    EXPECT_TRUE(Settle([&] { return guest.State() == CONNECTED_TO_MASTER; }));
    return guest;
  }

  platform::protocol::Result Outcome(Guest& guest) {
    EXPECT_TRUE(Settle([&] { return guest.IsConnectedAndReady(); }));
    return guest.responses.back().result;
  }

  std::pair<Guest&, Guest&> NewMatch(const std::string& address = {}) {
    Guest& host = NewGuest(address);
    Guest& joiner = NewGuest(address);
    host.RequestNewRoom("Room_same", {.properties = {{"LEVEL", 3}}});
    Outcome(host);
    joiner.RequestRandomRoom(2);
    EXPECT_EQ(Outcome(joiner), platform::protocol::Result::Ok);
    EXPECT_TRUE(Settle([&] { return host.CurrentRoom()->members.size() == 2; }));
    return {host, joiner};
  }

  /// Two clients that connect, greet, meet in a room by its number and pass ten events: how long
  /// that took them, or none when it took more than `most`.
  std::optional<std::uint32_t> HonestPair(std::uint32_t most) {
    const std::uint32_t start = platform::NetworkMilliseconds();
    Guest host;
    Guest joiner;
    const auto until = [&](const std::function<bool()>& done) {
      return Settle([&] {
               host.Service();
               joiner.Service();
               return done() || platform::NetworkMilliseconds() - start > most;
             }) &&
             done();
    };
    const auto ready = [](const Guest& guest) { return guest.State() == CONNECTED_TO_MASTER; };
    host.Connect();
    joiner.Connect();
    if (!until([&] { return ready(host) && ready(joiner); }) ||
        !host.RequestNewRoom("Room_pair", {.visible = false}) ||
        !until([&] { return host.CurrentRoom() != nullptr; }) ||
        !joiner.RequestRoom(host.CurrentRoom()->id) ||
        !until([&] { return joiner.CurrentRoom() && host.CurrentRoom()->members.size() == 2; })) {
      return std::nullopt;
    }
    for (int n = 0; n < 10; ++n) host.RaiseEvent(4, {{"n", n}});
    if (!until([&] { return joiner.events.size() == 10; })) return std::nullopt;
    return platform::NetworkMilliseconds() - start;
  }

  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<Guest>> guests;
  std::function<void()> alsoPump;
};

}  // namespace wex::testing
