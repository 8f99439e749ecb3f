#include "hostile.h"

#include <string>
#include <vector>

#include "rooms_fixture.h"
#include "support/process.h"

namespace wex::testing {
namespace {

using namespace platform;
using protocol::Op;
using protocol::Packet;

/// wex-rooms itself, on the fixture's port.
Process RunServer(std::uint16_t port) {
  return Process::Run("wex-rooms", {"--listen", "127.0.0.1", "--port", std::to_string(port)});
}

/// Rooms of eight, whose creators talk and whose other members take nothing once they are in.
struct SilentRooms {
  SilentRooms(Address server, int rooms) : talkers(server, rooms), mutes(server, 7 * rooms) {}

  /// False when the server has not let everybody in.
  bool Fill(const std::function<bool(const std::function<bool()>&)>& settle) {
    const auto answered = [&](Crowd& crowd, Op op) {
      return settle([&] {
        talkers.Poll();
        mutes.Poll();
        return crowd.AllAnswered(op);
      });
    };
    const bool linked = settle([&] {
      talkers.Poll();
      mutes.Poll();
      return talkers.connected == talkers.Size() && mutes.connected == mutes.Size();
    });
    if (!linked) return false;
    for (int talker = 0; talker < talkers.Size(); ++talker) {
      talkers.Greet(talker);
      talkers.Send(
          talker,
          Packet(Op::CreateRoom,
                 {{"name", "x"}, {"size", 8}, {"visible", false}, {"properties", Table{}}}));
    }
    if (!answered(talkers, Op::CreateRoom)) return false;
    for (int mute = 0; mute < mutes.Size(); ++mute) {
      const std::string& room = talkers.lastAnswers[mute % talkers.Size()];
      mutes.Greet(mute);
      mutes.Send(mute,
                 Packet(Op::JoinRoom, {{"id", *ValueIn<int>(*DecodeTable(room.substr(1)), "id")}}));
    }
    return answered(mutes, Op::JoinRoom);
  }

  /// Events of 1.1 kB, each talker as many as it may.
  void Talk(std::uint32_t milliseconds) {
    const std::string event = protocol::EventPacket(4, {{"x", std::string(1100, 'x')}});
    const std::uint32_t start = NetworkMilliseconds();
    for (int sent = 0; NetworkMilliseconds() - start < milliseconds;) {
      for (const int due = static_cast<int>(NetworkMilliseconds() - start) * 19 / 10; sent < due;
           ++sent) {
        for (int talker = 0; talker < talkers.Size(); ++talker) talkers.Send(talker, event);
      }
      talkers.Poll();
      std::this_thread::sleep_for(1ms);
    }
  }

  Crowd talkers;
  Crowd mutes;
};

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
  // Not so many that the socket's buffer overflows.
  for (const auto& [datagram, count] :
       {std::pair{std::string(), 200}, {std::string(5000, 'x'), 10}, {"\x01", 10}}) {
    for (int n = 0; n < count; ++n) stranger.SendTo(host->LocalAddress(), datagram);
  }
  for (int n = 0; n < 10; ++n) {
    stranger.SendTo(host->LocalAddress(), "");
    stranger.SendTo(host->LocalAddress(), "\x01");
  }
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

TEST_F(Rooms, MembersWhoTakeNothingAreDroppedAndTheirMemoryGivenBack) {
  server.reset();
  Process program = RunServer(config.network.roomPort);
  auto rooms = std::make_unique<SilentRooms>(Address::Loopback(config.network.roomPort), 4);
  ASSERT_TRUE(rooms->Fill([&](const auto& done) { return Settle(done); }));
  rooms->Talk(3000);
  EXPECT_LE(program.PeakMegabytes(), 64);
  EXPECT_EQ(rooms->talkers.ended, 0);
  EXPECT_TRUE(Settle([&] {
    rooms->talkers.Poll();
    return rooms->talkers.membersLeft == rooms->mutes.Size();
  })) << "the mutes have been dropped";
  rooms.reset();
  EXPECT_TRUE(Settle([&] { return program.Megabytes() < 16; })) << program.Megabytes() << " MB";
}

}  // namespace
}  // namespace wex::testing
