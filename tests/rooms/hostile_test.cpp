#include "hostile.h"

#include <string>
#include <vector>

#include "rooms_fixture.h"

namespace wex::testing {
namespace {

using namespace platform;

/// A listener and one caller, linked to each other.
class Linked : public Rooms {
 protected:
  void Link() {
    const std::optional<Endpoint::Peer> peer = guest->Connect(host->LocalAddress());
    ASSERT_TRUE(peer);
    toHost = *peer;
    int linked = 0;
    bool refused = false;
    ASSERT_TRUE(Settle([&] {
      host->Poll({.connected = [&](Endpoint::Peer) { ++linked; }});
      guest->Poll({.connected = [&](Endpoint::Peer) { ++linked; },
                   .disconnected = [&](Endpoint::Peer, Farewell) { refused = true; }});
      return linked == 2 || refused;
    }));
    ASSERT_EQ(linked, 2);
  }

  std::unique_ptr<Endpoint> host =
      Endpoint::Open({.address = Address::Loopback(0), .listens = true, .mostPeers = 16});
  std::unique_ptr<Endpoint> guest = Endpoint::Open({.address = Address::Loopback(0)});
  Endpoint::Peer toHost = 0;
};

TEST_F(Linked, DatagramsThatENetCannotReadDoNotEndAPoll) {
  Link();
  const RawSocket stranger;
  for (int n = 0; n < 300; ++n) stranger.SendTo(host->LocalAddress(), n % 10 ? "" : "\x01");
  for (int n = 0; n < 10; ++n) stranger.SendTo(host->LocalAddress(), std::string(5000, 'x'));
  guest->Send(toHost, "behind them");
  guest->Flush();
  std::vector<std::string> heard;
  host->Poll(
      {.received = [&](Endpoint::Peer, std::string_view packet) { heard.emplace_back(packet); }});
  EXPECT_EQ(heard, std::vector<std::string>{"behind them"});
}

TEST_F(Linked, AHalfOpenConnectionCostsAFewRepliesAndIsSoonForgotten) {
  const RawSocket stranger;
  stranger.SendTo(host->LocalAddress(), ConnectRequest(1));
  const std::uint32_t start = NetworkMilliseconds();
  int replies = 0;
  ASSERT_TRUE(Settle([&] {
    host->Poll({});
    replies += stranger.Drain();
    return !host->Busy();
  }));
  EXPECT_LE(NetworkMilliseconds() - start, NetworkConfig().timeoutMilliseconds);
  EXPECT_GE(replies, 1);
  EXPECT_LE(replies, 4);
}

TEST_F(Linked, HalfOpenConnectionsFromOneAddressLeaveRoomForOthers) {
  const RawSocket stranger("127.0.0.2");
  for (std::uint32_t id = 1; id <= 64; ++id) {
    stranger.SendTo(host->LocalAddress(), ConnectRequest(id));
  }
  host->Poll({});
  Link();
}

}  // namespace
}  // namespace wex::testing
