/*
 * Fills a room server over loopback with silent seat-holders, ordinary guests and a bare endpoint,
 * then checks who still gets in, which room a random request yields and how often room counts are
 * sent. The raw clients speak in packets, starting with one shared greeting, and move only when
 * polled. A test therefore hangs their Poll on alsoPump, which Settle calls between the server's
 * turn and the guests'. That hook refers to locals of the test, so it has to be emptied before
 * they go.
 */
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
  // Opens one endpoint for each address and starts all its connections; they come up later, inside
  // Poll. With 4 addresses and 64 each that makes 256 attempts. Port 0 leaves the choice of port
  // to the system.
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
                      // Reconnecting from inside the handler keeps the pressure up: a place that
                      // the server frees is asked for again on the following polls.
                      own.Connect(server);
                    }});
    }
  }

  /// Connections that are up.
  int seated = 0;

 private:
  // Sends greeting and seat request back to back without waiting for an answer, so the greeting
  // has to go first.
  void Sit(Endpoint& own, Endpoint::Peer peer) {
    ++seated;
    own.Send(peer, kGreeting);
    if (seat == Seat::NoRoom) return;
    // An id is taken off the list as it is used, so no third connection is sent to that room. With
    // one id waiting, the next connection joins it and the one after falls through to make a new
    // room.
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
      // Visibility stays on, so being closed is the only thing that sets this seat apart from an
      // open offer.
      own.Send(peer, Packet(Op::SetRoom, {{"open", false}, {"visible", true}}));
    }
  }

  // The first byte is the op and the rest is a table. Only the pairs need the id, which a later
  // Sit hands to the second member.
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
  // Kept below the 60 s after which Settle gives up, so that this limit is the one that decides.
  constexpr std::uint32_t kMost = 30'000;
  for (const Seat seat :
       {Seat::NoRoom, Seat::AloneHidden, Seat::AloneClosed, Seat::InPairsHidden}) {
    SCOPED_TRACE(static_cast<int>(seat));
    StartServer({.greetingMilliseconds = kPatientMilliseconds,
                 .mostClients = kPlaces,
                 .timeoutMilliseconds = kPatientMilliseconds});
    // Four addresses of 64, as many as each may hold.
    Squatters squatters(server->LocalAddress(), 4, kPlaces / 4, seat);
    // The server is full enough at 256 - 256 / 32 = 248 clients.
    alsoPump = [&] { squatters.Poll(); };
    // All that they can get: the few that the server may keep free aside.
    ASSERT_TRUE(Settle([&] { return server->ClientCount() >= kPlaces - kPlaces / 32; }));
    // A full client count does not mean that the seats are taken: half a second more lets the room
    // requests go through as well.
    const auto filled = std::chrono::steady_clock::now();
    Settle([&] { return std::chrono::steady_clock::now() - filled > 500ms; });
    // HonestPair waits through Settle, so the squatters are still pumped and keep coming back
    // while the pair tries.
    const std::optional<std::uint32_t> took = HonestPair(kMost);
    // Emptied before the assertion, which may return at once and end the squatters that the hook
    // refers to.
    alsoPump = {};
    ASSERT_TRUE(took) << "the pair is not in after " << kMost << " ms";
    std::printf("The honest pair took %u ms\n", *took);
  }
}

TEST_F(Rooms, AGuestWhomTheCreatorSaidNothingToIsNotHandedThatRoomAgain) {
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
      // Guest keeps only events with codes below kMemberJoined, so a filled list means that the
      // host's own event came, not a notice of somebody joining.
      ASSERT_TRUE(Settle([&] { return !guest.events.empty(); }));
    }
    guest.RequestLeave();
    // Waiting for a room count of one keeps a later NoSuchRoom from meaning merely that the room
    // is not back on offer yet.
    ASSERT_TRUE(Settle([&] { return guest.IsConnectedAndReady() && guest.RoomCount() == 1; }));
    // Nor after it has come back on another connection.
    guest.Disconnect();
    guest.Connect();
    ASSERT_TRUE(Settle([&] { return guest.IsConnectedAndReady(); }));
    guest.RequestRandomRoom(2);
    EXPECT_EQ(Outcome(guest), greets ? protocol::Result::Ok : protocol::Result::NoSuchRoom);
    if (greets) continue;

    // Only after the refusal: a client from another address is still given the room, so it is the
    // guest that is refused and not the room that is gone. The request is JoinRandomRoom, but the
    // answer to wait for is a JoinRoom.
    Crowd other(server->LocalAddress(), 1, "127.0.8.1");
    alsoPump = [&] { other.Poll(); };
    ASSERT_TRUE(Settle([&] { return other.connected == 1; }));
    other.Greet(0);
    other.Send(0, Packet(Op::JoinRandomRoom, {{"size", 2}}));
    EXPECT_TRUE(Settle([&] { return other.AllAnswered(Op::JoinRoom); })) << "another is";
    alsoPump = {};
    guests.clear();
  }
}

/// Greets, and counts the room counts that it is told.
struct Watcher {
  explicit Watcher(Address server) { peer = *endpoint->Connect(server); }

  void Poll() {
    endpoint->Poll({.connected = [&](Endpoint::Peer) { endpoint->Send(peer, kGreeting); },
                    .received =
                        [&](Endpoint::Peer, std::string_view packet) {
                          greeted = greeted || packet[0] == static_cast<char>(Op::Hello);
                          if (packet[0] != static_cast<char>(Op::RoomCount)) return;
                          ++told;
                          last = *ValueIn<int>(*DecodeTable(packet.substr(1)), "count");
                        }});
  }

  std::unique_ptr<Endpoint> endpoint = Endpoint::Open({.address = Address::Loopback(0)});
  Endpoint::Peer peer = 0;
  bool greeted = false;
  int told = 0;
  int last = 0;
};

TEST_F(Rooms, RoomCountsAreToldAFewTimesASecondHoweverOftenTheOfferChanges) {
  // Each puts the one room on offer and takes it off again, as fast as the server answers.
  const struct {
    const char* what;
    bool inRoom;
    // Has to bring exactly one response for each call, because the loop below counts responses to
    // know when the next change may go out.
    std::function<void(Guest&, bool)> change;
  } kChanges[] = {{"made and left", false,
                   [](Guest& guest, bool on) {
                     on ? guest.RequestNewRoom("Room_x", {}) : guest.RequestLeave();
                   }},
                  {"opened and closed", true, [](Guest& guest, bool on) {
                     guest.SetRoomAccess(on, true);
                     // The list request supplies the response that is counted; changing the access
                     // adds none.
                     guest.RequestRoomList(0, 1, "");
                   }}};
  for (const auto& [what, inRoom, change] : kChanges) {
    SCOPED_TRACE(what);
    StartServer();
    Guest& changer = NewGuest();
    if (inRoom) {
      changer.RequestNewRoom("Room_x", {});
      Outcome(changer);
      // Starts closed, so that in both cases the first change puts the room on offer and odd
      // changes mean "on".
      change(changer, false);
      ASSERT_TRUE(Settle([&] { return changer.responses.size() == 2; }));
    }
    Watcher watcher(server->LocalAddress());
    alsoPump = [&] { watcher.Poll(); };
    ASSERT_TRUE(Settle([&] { return watcher.greeted; }));
    const std::uint32_t start = NetworkMilliseconds();
    const std::size_t answered = changer.responses.size();
    int changes = 0;
    ASSERT_TRUE(Settle([&] {
      if (changer.IsConnectedAndReady() && changer.responses.size() == answered + changes) {
        change(changer, ++changes % 2 == 1);
      }
      return NetworkMilliseconds() - start > 2000;
    }));
    const std::uint32_t took = NetworkMilliseconds() - start;
    // The last change may still be unanswered when the two seconds end.
    ASSERT_TRUE(Settle([&] { return changer.responses.size() == answered + changes; }));
    const int expected = changes % 2;
    EXPECT_TRUE(Settle([&] { return watcher.last == expected; })) << "the last count is told";
    EXPECT_GE(changes, 20);
    // For 2010 ms this allows 2010 / 250 + 2 = 10 counts, against at least 20 changes. The two
    // extra cover counts told before the clock started and after it was read.
    EXPECT_LE(watcher.told, static_cast<int>(took / 250) + 2) << changes << " changes";
    alsoPump = {};
    guests.clear();
  }
}

}  // namespace
}  // namespace wex::testing
