#include "platform/net/client/lan_beacon.h"
#include "platform/net/client/link_manager.h"
#include "rooms_fixture.h"

namespace wex::testing {
namespace {

using namespace platform;

constexpr short kPing = 1002;

/// A server answers each number with the next one.
struct Echo : LinkManager {
  void OnServerLinked(const Connection& connection) override {
    if (connection.hostId < 0) return;
    RegisterServerHandler(kPing, [this](const LinkMessage& message) {
      SendTo(message.connection, kPing, LinkMessage::Integer(*message.ReadInteger() + 1));
    });
  }
  void OnClientLinked(const Connection& connection) override {
    if (connection.hostId < 0) return;
    RegisterClientHandler(kPing, [this](const LinkMessage& reply) { heard = reply.ReadInteger(); });
    SendToServer(kPing, LinkMessage::Integer(-300));
  }
  void OnServerUnlinked(const Connection& connection) override { ended = connection.lastError; }
  void OnClientUnlinked(const Connection& connection) override { ended = connection.lastError; }
  void OnConnectFailed(LinkError error) override { ended = error; }

  std::optional<int> heard;
  std::optional<LinkError> ended;
};

Echo& NewDevice() { return CreateObject("device").Add<Echo>(); }

TEST_F(Rooms, ALanHostTakesOneGuestAndRefusesAThird) {
  Echo& host = NewDevice();
  Echo& guest = NewDevice();
  Echo& third = NewDevice();
  ASSERT_TRUE(host.StartHost());
  EXPECT_FALSE(third.StartHost()) << "the port is taken";
  guest.StartClient();
  ASSERT_TRUE(Settle([&] { return guest.heard == -299; }));

  third.StartClient();
  ASSERT_TRUE(Settle([&] { return third.ended.has_value(); }));
  EXPECT_EQ(third.ended, LinkError::Refused);
  EXPECT_FALSE(host.ended);

  Destroy(guest.Object());
  EXPECT_TRUE(Settle([&] { return host.ended == LinkError::Ok; }));
  host.StopHost();
  EXPECT_TRUE(host.StartHost());
}

TEST_F(Rooms, AMatchIsListedJoinedAndRelayed) {
  Echo& host = NewDevice();
  Echo& guest = NewDevice();
  host.StartMatchMaker();
  host.CreateMatch("tea", 2, true);
  ASSERT_TRUE(Settle([&] { return host.ServerActive(); }));
  EXPECT_EQ(NewGuest().RoomCount(), 0) << "matches are not rooms";

  guest.StartMatchMaker();
  guest.ListMatches(0, 12, "", [&](bool, const std::string&, const auto& matches) {
    guest.JoinMatch(matches.at(0).networkId);
  });
  ASSERT_TRUE(Settle([&] { return guest.heard == -299; }));

  host.StopMatchMaker();
  host.StopHost();
  EXPECT_TRUE(Settle([&] { return guest.ended == LinkError::Ok; }));
}

TEST_F(Rooms, WithoutAServerTheMatchmakerReportsFailure) {
  server.reset();
  Echo& device = NewDevice();
  std::optional<bool> success;
  device.StartMatchMaker();
  device.ListMatches(0, 12, "", [&](bool ok, const std::string&, const auto&) { success = ok; });
  RunFor(5s);
  EXPECT_EQ(success, false);
}

TEST_F(Rooms, EveryListenerHearsABeacon) {
  struct Ear : LanBeacon {
    void OnBeaconHeard(const std::string&, const std::string& data) override { heard = data; }
    std::string heard;
  };
  Ear& first = CreateObject("first").Add<Ear>();
  Ear& second = CreateObject("second").Add<Ear>();
  Ear& mouth = CreateObject("mouth").Add<Ear>();
  ASSERT_TRUE(first.StartListening() && second.StartListening());
  EXPECT_FALSE(first.StartBroadcasting());
  mouth.broadcastData = "10.0.0.7";
  mouth.StartBroadcasting();
  EXPECT_TRUE(Settle([&] { return first.heard == "10.0.0.7" && second.heard == "10.0.0.7"; }));
}

}  // namespace
}  // namespace wex::testing
