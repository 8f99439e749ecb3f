#include <cstdio>
#include <string>
#include <vector>

#include "hostile.h"
#include "rooms_fixture.h"

namespace wex::testing {
namespace {

using namespace platform;
using protocol::Op;
using protocol::Packet;

const std::string kGreeting = Packet(
    Op::Hello,
    {{"app", settings::kRoomAppId}, {"version", settings::kVersion}, {"lobby", ""}, {"name", "x"}});

/// Where a squatter sits once it has greeted.
enum class Seat { NoRoom, AloneHidden, AloneClosed, InPairsHidden };

/// A stranger who means to keep every place: connections from many addresses that each greet,
/// take a seat, say nothing more, and come straight back whenever they are let go.
class Squatters {
 public:
  Squatters(Address server, int addresses, int each, Seat seat) : server(server), seat(seat) {
    for (int n = 1; n <= addresses; ++n) {
      const Address own = *Address::Parse("127.0.7." + std::to_string(n), 0);
      endpoints.push_back(Endpoint::Open({.address = own, .mostPeers = each}));
      for (int connection = 0; connection < each; ++connection) endpoints.back()->Connect(server);
    }
  }

  void Poll() {
    for (const auto& endpoint : endpoints) {
      Endpoint& own = *endpoint;
      own.Poll({.connected = [&](Endpoint::Peer peer) { Sit(own, peer); },
                .received = [&](Endpoint::Peer, std::string_view packet) { Heard(packet); },
                .disconnected =
                    [&](Endpoint::Peer, Farewell) {
                      --seated;
                      own.Connect(server);
                    }});
    }
  }

  /// Connections that are up.
  int seated = 0;

 private:
  void Sit(Endpoint& own, Endpoint::Peer peer) {
    ++seated;
    own.Send(peer, kGreeting);
    if (seat == Seat::NoRoom) return;
    if (seat == Seat::InPairsHidden && !ids.empty()) {
      own.Send(peer, Packet(Op::JoinRoom, {{"id", ids.back()}}));
      ids.pop_back();
      return;
    }
    own.Send(peer, Packet(Op::CreateRoom, {{"name", "x"},
                                           {"size", 2},
                                           {"visible", seat == Seat::AloneClosed},
                                           {"properties", Table{}}}));
    if (seat == Seat::AloneClosed) {
      own.Send(peer, Packet(Op::SetRoom, {{"open", false}, {"visible", true}}));
    }
  }

  void Heard(std::string_view packet) {
    if (seat != Seat::InPairsHidden || packet[0] != static_cast<char>(Op::CreateRoom)) return;
    ids.push_back(*ValueIn<int>(*DecodeTable(packet.substr(1)), "id"));
  }

  Address server;
  Seat seat;
  std::vector<std::unique_ptr<Endpoint>> endpoints;
  std::vector<int> ids;
};

TEST_F(Rooms, AStrangerWhoHoldsEveryPlaceAndSaysNothingLetsAnHonestPairIn) {
  constexpr int kPlaces = 256;
  constexpr std::uint32_t kMost = 30'000;
  for (const Seat seat : {Seat::NoRoom, Seat::AloneHidden, Seat::AloneClosed, Seat::InPairsHidden}) {
    SCOPED_TRACE(static_cast<int>(seat));
    StartServer({.greetingMilliseconds = kPatientMilliseconds,
                 .mostClients = kPlaces,
                 .timeoutMilliseconds = kPatientMilliseconds});
    // Four addresses of 64, as many as each may hold.
    Squatters squatters(server->LocalAddress(), 4, kPlaces / 4, seat);
    alsoPump = [&] { squatters.Poll(); };
    // All that they can get: the few that the server may keep free aside.
    ASSERT_TRUE(Settle([&] { return server->ClientCount() >= kPlaces - kPlaces / 32; }));
    const auto filled = std::chrono::steady_clock::now();
    Settle([&] { return std::chrono::steady_clock::now() - filled > 500ms; });
    const std::optional<std::uint32_t> took = HonestPair(kMost);
    alsoPump = {};
    ASSERT_TRUE(took) << "the pair is not in after " << kMost << " ms";
    std::printf("The honest pair took %u ms\n", *took);
  }
}

TEST_F(Rooms, ARoomWhoseCreatorLetsAGuestGoWithoutAWordIsNotHandedOutAgain) {
  for (const bool greets : {false, true}) {
    SCOPED_TRACE(greets);
    StartServer();
    Guest& host = NewGuest();
    host.RequestNewRoom("Room_x", {});
    Outcome(host);
    Guest& guest = NewGuest();
    guest.RequestRandomRoom(2);
    ASSERT_EQ(Outcome(guest), protocol::Result::Ok);
    if (greets) {
      host.RaiseEvent(1, {{"Update", "HELLO"}});
      ASSERT_TRUE(Settle([&] { return !guest.events.empty(); }));
    }
    guest.RequestLeave();
    ASSERT_TRUE(Settle([&] { return guest.IsConnectedAndReady() && guest.RoomCount() == (greets ? 1 : 0); }));

    Guest& next = NewGuest();
    for (Guest* asking : {&guest, &next}) {
      asking->RequestRandomRoom(2);
      EXPECT_EQ(Outcome(*asking), greets && asking == &guest ? protocol::Result::Ok
                                                              : protocol::Result::NoSuchRoom);
    }
    ASSERT_TRUE(guest.RequestRoomList(0, 12, ""));
    ASSERT_TRUE(Settle([&] { return guest.responses.back().operation == Op::ListRooms; }));
    EXPECT_EQ(guest.responses.back().rooms.size(), 0U);
    next.RequestRoom(host.CurrentRoom()->id);
    EXPECT_EQ(Outcome(next), greets ? protocol::Result::RoomFull : protocol::Result::Ok)
        << "who knows its number still gets in";
    guests.clear();
  }
}

}  // namespace
}  // namespace wex::testing
