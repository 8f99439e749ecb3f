#include "hostile.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/client/network.h"
#include "rooms_fixture.h"
#include "support/process.h"

namespace wex::testing {
namespace {

using namespace platform;
using protocol::Op;
using protocol::Packet;

/// Under AddressSanitizer a program's memory says little about the program.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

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

  /// An event of 1.1 kB from each talker, at most once a millisecond: half what the server lets
  /// through. After each hundred they wait for the server to answer a question, so that after a
  /// stall on either side they neither send a backlog at once nor have more on its way than their
  /// own endpoint allows.
  void Talk() {
    talkers.Poll();
    const std::uint32_t now = NetworkMilliseconds();
    if (now == lastTalk || (asked && !talkers.AllAnswered(Op::ListRooms))) return;
    lastTalk = now;
    asked = ++talked % 100 == 0;
    for (int talker = 0; talker < talkers.Size(); ++talker) {
      talkers.Send(talker, kEvent);
      if (!asked) continue;
      talkers.lastAnswers[talker].clear();
      talkers.Send(talker, Packet(Op::ListRooms, {{"page", 0}, {"size", 1}, {"name", ""}}));
    }
  }

  const std::string kEvent = protocol::EventPacket(4, {{"x", std::string(1100, 'x')}});
  std::uint32_t lastTalk = 0;
  bool asked = false;
  int talked = 0;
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
      Endpoint::Open({.address = Address::Loopback(0), .listens = true, .mostPeers = 32});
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

TEST_F(Linked, StrayDatagramsOfEveryShapeAreIgnored) {
  Link();
  const RawSocket stranger;
  std::mt19937 chance(3);
  std::vector<std::string> strays{"\x80", "\x80\x00", "\x8f\xff\x01", "\x00\x00\x06"};
  for (int n = 0; n < 2000; ++n) {
    std::string stray = n % 2 ? ConnectRequest(n) : std::string{"\x00\x00", 2} + ConnectRequest(n);
    strays.push_back(MutatedPacket(stray, chance));
  }
  for (const std::string& stray : strays) {
    stranger.SendTo(host->LocalAddress(), stray);
    host->Poll({});
  }
  guest->Send(toHost, "still there");
  std::vector<std::string> heard;
  EXPECT_TRUE(Settle([&] {
    guest->Poll({});
    host->Poll(
        {.received = [&](Endpoint::Peer, std::string_view packet) { heard.emplace_back(packet); }});
    return !heard.empty();
  }));
  EXPECT_EQ(heard, std::vector<std::string>{"still there"});
}

TEST_F(Linked, AHalfOpenConnectionCostsAFewRepliesAndIsSoonForgotten) {
  const RawSocket stranger;
  stranger.SendTo(host->LocalAddress(), ConnectRequest(1));
  const std::uint32_t start = NetworkMilliseconds();
  // The host sees its first reply, its patience cut short and its end only when it is polled, so
  // each of them may be as late as the longest stall of a busy machine.
  std::uint32_t lastPoll = start;
  std::uint32_t longestStall = 0;
  int replies = 0;
  ASSERT_TRUE(Settle([&] {
    longestStall = std::max(longestStall, NetworkMilliseconds() - lastPoll);
    lastPoll = NetworkMilliseconds();
    host->Poll({});
    replies += stranger.Drain();
    return !host->Busy();
  }));
  // In half the time that a silent connection is given: with the whole, it would be seen at the
  // first resend after that, 7.5 s in.
  EXPECT_LE(NetworkMilliseconds() - start, NetworkConfig().timeoutMilliseconds + 3 * longestStall);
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
  // Some eight times what a mute may have on its way.
  ASSERT_TRUE(Settle([&] {
    rooms->Talk();
    return rooms->talked == 2000;
  }));
  if (kMemoryTells) {
    EXPECT_LE(program.PeakMegabytes(), 64);
  }
  EXPECT_EQ(rooms->talkers.ended, 0);
  EXPECT_TRUE(Settle([&] {
    rooms->talkers.Poll();
    return rooms->talkers.membersLeft == rooms->mutes.Size();
  })) << "the mutes have been dropped";
  rooms.reset();
  if (kMemoryTells) {
    EXPECT_TRUE(Settle([&] { return program.Megabytes() < 16; })) << program.Megabytes() << " MB";
  }
}

/// Everything that was sent at the server from outside at once, each at the rate that once did
/// harm, for a while.
class Attack {
 public:
  static constexpr std::uint32_t kMilliseconds = 10'000;

  Attack(Address server, std::function<bool(const std::function<bool()>&)> settle)
      : flooders(server, 5, "127.0.3.1"), server(server), relay(server, 1) {
    for (int address = 1; address <= 70; ++address) {
      strangers.push_back(std::make_unique<RawSocket>("127.0.2." + std::to_string(address)));
    }
    filled = relay.Fill(settle) && settle([&] {
               flooders.Poll();
               return flooders.connected == flooders.Size();
             });
    for (int flooder = 0; flooder < flooders.Size(); ++flooder) flooders.Greet(flooder);
    start = NetworkMilliseconds();
  }

  bool Over() const { return NetworkMilliseconds() - start >= kMilliseconds; }

  void Step() {
    const std::uint32_t elapsed = NetworkMilliseconds() - start;
    for (const auto& giant : giants) giant->Poll();
    flooders.Poll();
    if (elapsed >= kMilliseconds) return;
    // Empty datagrams, 1,000 a second.
    for (; empties < static_cast<int>(elapsed); ++empties) empty.SendTo(server, "");
    // Half-open connections, 64 from each of 70 addresses every 5 s.
    for (; requests < static_cast<int>(elapsed) * 4480 / 5000; ++requests) {
      strangers[requests % strangers.size()]->SendTo(server, ConnectRequest(requests + 1));
    }
    // A packet of 6,000 bytes every half second.
    for (; std::ssize(giants) < static_cast<int>(elapsed) / 500 + 1;) {
      giants.push_back(std::make_unique<Giant>(server, 6000));
    }
    // Each flooder for two seconds, so that the server's count of a second sees it: 3,000 packets
    // a second.
    const int flooder = static_cast<int>(elapsed) / 2000;
    const std::string ask = Packet(Op::ListRooms, {{"page", 0}, {"size", 1}, {"name", ""}});
    for (; floods < static_cast<int>(elapsed) * 3; ++floods) flooders.Send(flooder, ask);
    // A room in which one member talks, and seven take nothing.
    relay.Talk();
  }

  bool filled = false;
  std::vector<std::unique_ptr<Giant>> giants;
  Crowd flooders;

 private:
  Address server;
  std::uint32_t start = 0;
  RawSocket empty;
  std::vector<std::unique_ptr<RawSocket>> strangers;
  SilentRooms relay;
  int empties = 0;
  int requests = 0;
  int floods = 0;
};

TEST_F(Rooms, AnHonestPairLosesAndDoublesNothingUnderAttack) {
  server.reset();
  Process program = RunServer(config.network.roomPort);
  const auto [host, joiner] = NewMatch();
  Attack attack(Address::Loopback(config.network.roomPort),
                [&](const auto& done) { return Settle(done); });
  ASSERT_TRUE(attack.filled);

  // 150 events a second each way.
  constexpr int kEvents = 150 * Attack::kMilliseconds / 1000;
  const std::uint32_t start = NetworkMilliseconds();
  int sent = 0;
  alsoPump = [&] {
    attack.Step();
    for (; sent < std::min<int>((NetworkMilliseconds() - start) * 15 / 100, kEvents); ++sent) {
      host.RaiseEvent(4, {{"n", sent}});
      joiner.RaiseEvent(4, {{"n", sent}});
    }
  };
  ASSERT_TRUE(Settle([&] { return NetworkMilliseconds() - start > Attack::kMilliseconds / 2; }));
  const Guest& newcomer = NewGuest();
  ASSERT_TRUE(Settle([&] {
    return attack.Over() && host.events.size() >= kEvents && joiner.events.size() >= kEvents;
  }));
  EXPECT_TRUE(newcomer.IsConnectedAndReady());
  EXPECT_TRUE(Settle([&] {
    return attack.flooders.ended == attack.flooders.Size() &&
           std::ranges::all_of(attack.giants,
                               [](const auto& giant) { return giant->farewell.has_value(); });
  })) << "every flooder and every giant is sent away";
  alsoPump = {};

  for (const Guest* guest : {&host, &joiner}) {
    ASSERT_EQ(guest->events.size(), std::size_t{kEvents});
    for (int n = 0; n < kEvents; ++n) ASSERT_EQ(*ValueIn<int>(guest->events[n].content, "n"), n);
  }
  for (const auto& giant : attack.giants) EXPECT_EQ(giant->farewell, Farewell::BadPacket);
  if (kMemoryTells) {
    EXPECT_LE(program.PeakMegabytes(), 64);
  }
}

/// What no peer of ours sends, and ENet would keep for as long as it waits for the gap before
/// it, of which there is always one. The first reliable command after the greeting is number 2.
const std::vector<std::pair<const char*, std::function<std::string(int)>>> kForeignCommands{
    {"unreliable", [](int n) { return UnreliableCommand(100, n + 1); }},
    {"unsequenced", [](int n) { return UnsequencedCommand(n + 1); }},
    {"unreliable fragments",
     [](int n) { return FragmentCommand(100, n + 1, 0, 2, 2, "x", false); }},
    {"reliable, of no data", [](int n) { return ReliableCommand(n + 3); }},
    {"a fragment of more fragments than bytes",
     [](int n) { return FragmentCommand(n + 3, n + 3, 0, 1 << 20, 1000, "x"); }}};

TEST_F(Rooms, CommandsThatNoPeerOfOursSendsEndTheirSendersConnection) {
  const auto match = NewMatch();
  for (const auto& [what, command] : kForeignCommands) {
    Rascal rascal(server->LocalAddress());
    alsoPump = [&] { rascal.Poll(); };
    ASSERT_TRUE(Settle([&] { return rascal.Greeted(); })) << what;
    rascal.Send(1000, command);
    ASSERT_TRUE(Settle([&] { return rascal.farewell.has_value(); })) << what;
    EXPECT_EQ(rascal.farewell, Farewell::BadPacket) << what;
  }
  alsoPump = {};
  match.first.RaiseEvent(1, {});
  EXPECT_TRUE(Settle([&] { return !match.second.events.empty(); }));
}

/// Sends commands to each of a rascal's connections, a few datagrams at a time, so that the
/// server's socket takes them all.
void SendPaced(Rascal& rascal, int count, const std::function<std::string(int)>& command,
               const std::function<void()>& pump) {
  constexpr int kAtATime = 200;
  for (int first = 0; first < count; first += kAtATime) {
    rascal.Send(std::min(kAtATime, count - first), [&](int n) { return command(first + n); });
    pump();
    std::this_thread::sleep_for(1ms);
  }
}

/// As far as ENet would take.
std::string BehindAGap(int n) { return ReliableCommand(static_cast<std::uint16_t>(n + 3), "x"); }

TEST_F(Rooms, CommandsHeldBehindAGapAreFew) {
  server.reset();
  Process program = RunServer(config.network.roomPort);
  const auto [host, joiner] = NewMatch();
  Rascal rascals(Address::Loopback(config.network.roomPort), "127.0.4.1", 20);
  alsoPump = [&] { rascals.Poll(); };
  ASSERT_TRUE(Settle([&] { return rascals.Greeted(); }));
  SendPaced(rascals, 28'669, BehindAGap, [&] { Settle([] { return true; }); });
  host.RaiseEvent(4, {{"n", 1}});
  ASSERT_TRUE(Settle([&] { return !joiner.events.empty(); }));
  if (kMemoryTells) {
    EXPECT_LE(program.PeakMegabytes(), 24);
  }
  EXPECT_EQ(rascals.ended, 0) << "what is too far ahead is only ignored";
}

/// What one or many strangers can make ENet hold, at the server and at a game that hosts on the
/// LAN at once: commands that are not reliable, commands behind a gap, and unfinished fragments
/// from a thousand connections.
class Hoard {
 public:
  Hoard(Address server, Address game) {
    for (const auto& [to, connections] : {std::pair{server, 20}, {game, 1}}) {
      const std::string own = "127.0.5." + std::to_string(rascals.size() + 1);
      floods.push_back(std::make_unique<Rascal>(to, own, connections));
      gaps.push_back(std::make_unique<Rascal>(to, own, connections));
    }
    for (int address = 1; address <= 16; ++address) {
      fragments.push_back(
          std::make_unique<Rascal>(server, "127.0.6." + std::to_string(address), 64));
    }
    for (const auto* group : {&floods, &gaps, &fragments}) {
      for (const auto& rascal : *group) rascals.push_back(rascal.get());
    }
  }

  /// Each has been let in, or refused.
  bool Ready() {
    Poll();
    return std::ranges::all_of(rascals, [](const Rascal* rascal) {
      return rascal->connected + rascal->ended == rascal->Connections();
    });
  }

  /// A little of each, until all has been sent. False when it has.
  bool Step() {
    Poll();
    if (sent >= kCommands) return false;
    const int first = sent;
    sent += kAtATime;
    for (const auto& rascal : floods) {
      // The game's own has least to fear from the rest.
      const int count = rascal->Connections() == 1 ? 20 * kAtATime : kAtATime;
      rascal->Send(count, [&](int n) {
        return UnreliableCommand(100, static_cast<std::uint16_t>(first * 20 + n + 1));
      });
    }
    for (const auto& rascal : gaps)
      rascal->Send(kAtATime, [&](int n) { return BehindAGap(first + n); });
    // 64 unfinished packets of 1,200 bytes a connection, which is what ENet lets one hold.
    if (const int step = first / kAtATime; step < 16) {
      for (const auto& rascal : fragments) {
        rascal->Send(4, [&](int n) {
          const int number = step * 4 + n + 3;
          return FragmentCommand(number, number, 0, 2, 1200, std::string(600, 'x'));
        });
      }
    }
    return true;
  }

 private:
  static constexpr int kCommands = 28'669;
  static constexpr int kAtATime = 200;

  void Poll() {
    for (Rascal* rascal : rascals) rascal->Poll();
  }

  std::vector<std::unique_ptr<Rascal>> floods;
  std::vector<std::unique_ptr<Rascal>> gaps;
  std::vector<std::unique_ptr<Rascal>> fragments;
  std::vector<Rascal*> rascals;
  int sent = 0;
};

TEST_F(Rooms, AllThatStrangersSendAtOnceCostsTheServerAndAHostOnTheLanLittle) {
  server.reset();
  Process program = RunServer(config.network.roomPort);
  const auto lanHost = OpenEndpoint(config.network.linkPort, 2);
  ASSERT_TRUE(lanHost);
  const double gameAtStart = MegabytesOf("self");
  double gameMost = gameAtStart;
  const auto [host, joiner] = NewMatch();
  Hoard hoard(Address::Loopback(config.network.roomPort),
              Address::Loopback(config.network.linkPort));

  // 150 events a second each way, each with its time, until the hoard has sent everything.
  const std::uint32_t start = NetworkMilliseconds();
  int sent = 0;
  std::uint32_t worstWait = 0;
  std::size_t seen[2] = {0, 0};
  bool attacking = true;
  alsoPump = [&] {
    lanHost->Poll({});
    gameMost = std::max(gameMost, MegabytesOf("self"));
    for (; attacking && sent < static_cast<int>(NetworkMilliseconds() - start) * 15 / 100; ++sent) {
      const auto now = static_cast<int>(NetworkMilliseconds());
      host.RaiseEvent(4, {{"n", sent}, {"t", now}});
      joiner.RaiseEvent(4, {{"n", sent}, {"t", now}});
    }
    for (const Guest* guest : {&host, &joiner}) {
      std::size_t& done = seen[guest == &joiner];
      for (; done < guest->events.size(); ++done) {
        const auto then =
            static_cast<std::uint32_t>(*ValueIn<int>(guest->events[done].content, "t"));
        worstWait = std::max(worstWait, NetworkMilliseconds() - then);
      }
    }
  };
  ASSERT_TRUE(Settle([&] { return hoard.Ready(); }));
  ASSERT_TRUE(Settle([&] {
    std::this_thread::sleep_for(1ms);
    return !hoard.Step();
  }));
  // What the server and the game had taken in is theirs now.
  Settle([&] {
    hoard.Step();
    return NetworkMilliseconds() - start > 12'000;
  });
  attacking = false;
  ASSERT_TRUE(Settle([&] {
    return host.events.size() >= std::size_t(sent) && joiner.events.size() >= std::size_t(sent);
  }));
  alsoPump = {};

  for (const Guest* guest : {&host, &joiner}) {
    ASSERT_EQ(guest->events.size(), std::size_t(sent));
    for (int n = 0; n < sent; ++n) ASSERT_EQ(*ValueIn<int>(guest->events[n].content, "n"), n);
  }
  std::printf("The honest pair's worst wait for an event: %u ms, of %d each way\n", worstWait,
              sent);
  if (kMemoryTells) {
    EXPECT_LE(program.PeakMegabytes(), 64);
    EXPECT_LE(gameMost - gameAtStart, 64);
    std::printf("The server at its peak: %.1f MB; the game at most %.1f MB above its start\n",
                program.PeakMegabytes(), gameMost - gameAtStart);
    EXPECT_TRUE(Settle([&] { return program.Megabytes() < 16; })) << "what it held is given back";
  }
}

}  // namespace
}  // namespace wex::testing
