#include <atomic>
#include <cstdio>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "hostile.h"
#include "platform/net/client/network.h"
#include "rooms_fixture.h"
#include "support/process.h"

namespace wex::testing {
namespace {

using namespace platform;
using namespace std::chrono_literals;

/// The longest that a flood goes on, should the honest pair never get through.
constexpr auto kLongestFlood = 40s;

/// What a stranger sends from a thread of its own, until it is stopped or has gone on for
/// `kLongestFlood`. It is given the server's address, and counts what it has sent.
using Sender =
    std::function<void(Address, const std::function<bool()>& goOn, std::atomic<int>& sent)>;

/// Paces a sender at so many a second: `send` is given the number of the next.
void AtARate(int perSecond, const std::function<bool()>& goOn, std::atomic<int>& sent,
             const std::function<void(int)>& send) {
  const std::uint32_t start = NetworkMilliseconds();
  for (int n = 0; goOn();) {
    const auto due =
        static_cast<int>(std::int64_t{NetworkMilliseconds() - start} * perSecond / 1000);
    for (; n < due; ++n, ++sent) send(n);
    std::this_thread::sleep_for(1ms);
  }
}

/// CONNECTs that are never answered, each from the next of `addresses` addresses.
Sender HalfOpen(int addresses, int perSecond) {
  return [=](Address to, const std::function<bool()>& goOn, std::atomic<int>& sent) {
    std::vector<std::unique_ptr<RawSocket>> sockets;
    for (int n = 0; n < addresses; ++n) {
      sockets.push_back(std::make_unique<RawSocket>("127.2." + std::to_string(n / 200) + "." +
                                                    std::to_string(n % 200 + 1)));
    }
    AtARate(perSecond, goOn, sent, [&](int n) {
      sockets[n % addresses]->SendTo(to, ConnectRequest(static_cast<std::uint32_t>(n + 1)));
      if (n % addresses == 0) sockets[0]->Drain();
    });
    for (const auto& socket : sockets) socket->Drain();
  };
}

/// CONNECTs from one address, as fast as it can send them.
Sender FullSpeed() {
  return [](Address to, const std::function<bool()>& goOn, std::atomic<int>& sent) {
    const RawSocket socket("127.3.0.1");
    std::vector<std::string> requests;
    for (std::uint32_t id = 1; id <= 64; ++id) requests.push_back(ConnectRequest(id));
    for (std::uint32_t round = 0; goOn(); ++round) {
      for (int n = 0; n < 100; ++n, sent += std::ssize(requests)) socket.SendAll(to, requests);
      socket.Drain();
      // Others, with numbers of their own.
      for (std::size_t n = 0; n < requests.size(); ++n) {
        requests[n] = ConnectRequest(static_cast<std::uint32_t>(round * requests.size() + n + 65));
      }
    }
  };
}

/// Datagrams of 1,000 PINGs each, from connections that have greeted the server, or just
/// connected to an endpoint that is not one.
Sender Pings(int connections, int perSecond, bool greet = true) {
  return [=](Address to, const std::function<bool()>& goOn, std::atomic<int>& sent) {
    Rascal rascal(to, "127.4.0.1", connections);
    for (const std::uint32_t start = NetworkMilliseconds();
         !(greet ? rascal.Greeted() : rascal.connected + rascal.ended == connections) && goOn() &&
         NetworkMilliseconds() - start < 10'000;) {
      rascal.Poll();
      std::this_thread::sleep_for(1ms);
    }
    AtARate(perSecond, goOn, sent, [&](int datagram) {
      if (datagram % connections != 0) return;
      rascal.Poll();
      rascal.Send(
          1000, [&](int n) { return PingCommand(static_cast<std::uint16_t>(datagram + n)); },
          ENET_PROTOCOL_MAXIMUM_MTU, 1000);
    });
  };
}

/// Runs a sender in a thread of its own until it is destroyed.
class Flood {
 public:
  Flood(const Sender& send, Address to)
      : thread([this, send, to](const std::stop_token& stop) {
          const auto start = std::chrono::steady_clock::now();
          const auto goOn = [&] {
            return !stop.stop_requested() &&
                   std::chrono::steady_clock::now() - start < kLongestFlood;
          };
          send(to, goOn, sent);
          over = true;
        }) {}

  bool Over() const { return over; }
  /// Stops it, and gives how many it has sent.
  int Stop() {
    thread.request_stop();
    thread.join();
    return sent;
  }
  bool Started() const { return sent > 0; }

 private:
  std::atomic<int> sent = 0;
  std::atomic<bool> over = false;
  std::jthread thread;
};

/// The real server, and two clients as patient as the game's.
class Flooded : public Rooms {
 protected:
  Flooded() {
    config.network.timeoutMilliseconds = NetworkConfig().timeoutMilliseconds;
    Restart();
    server.reset();
  }

  /// Two clients connect, greet, meet in a room by its number and relay ten events, and leave.
  /// False when either is told that the server is full, or gives up on the way.
  bool HonestPair() {
    bool failed = false;
    const auto until = [&](const std::function<bool()>& done) {
      Settle([&] {
        for (const auto& guest : guests) {
          failed = failed || guest->State() == DISCONNECTED || guest->ServerFull();
        }
        return failed || done();
      });
      return !failed;
    };
    Guest& host = *guests.emplace_back(std::make_unique<Guest>());
    Guest& joiner = *guests.emplace_back(std::make_unique<Guest>());
    host.Connect();
    joiner.Connect();
    const bool met =
        until([&] {
          return host.State() == CONNECTED_TO_MASTER && joiner.State() == CONNECTED_TO_MASTER;
        }) &&
        host.RequestNewRoom("Room_flood", {}) &&
        until([&] { return host.IsConnectedAndReady(); }) &&
        joiner.RequestRoom(host.CurrentRoom()->id) &&
        until([&] { return joiner.IsConnectedAndReady(); });
    if (met) {
      for (int n = 0; n < 10; ++n) host.RaiseEvent(4, {{"n", n}});
    }
    const bool relayed = met && until([&] { return joiner.events.size() == 10; });
    guests.clear();
    return relayed;
  }
};

struct Attack {
  const char* what;
  Sender send;
};

const std::vector<Attack> kAttacks{
    {"CONNECTs never answered, 3,000 a second from 512 addresses", HalfOpen(512, 3000)},
    {"CONNECTs from one address at full speed", FullSpeed()},
    {"datagrams of 1,000 PINGs, 3,000 a second from 64 connections", Pings(64, 3000)}};

TEST_F(Flooded, AnHonestPairGetsThroughEachFloodInTime) {
  for (const auto& [what, send] : kAttacks) {
    Process program = Process::Run(
        "wex-rooms", {"--listen", "127.0.0.1", "--port", std::to_string(config.network.roomPort)});
    std::uint32_t lastPoll = NetworkMilliseconds();
    std::uint32_t longestStall = 0;
    alsoPump = [&] {
      longestStall = std::max(longestStall, NetworkMilliseconds() - lastPoll);
      lastPoll = NetworkMilliseconds();
    };
    ASSERT_TRUE(HonestPair()) << "before " << what;
    const double cpuBefore = program.CpuMilliseconds();
    const std::uint32_t start = NetworkMilliseconds();
    std::vector<std::uint32_t> times;
    int sent = 0;
    {
      Flood flood(send, Address::Loopback(config.network.roomPort));
      // Once what it holds has piled up: CONNECTs that are never answered fill the table of
      // peers in 1.4 s, and are forgotten from 3 s on.
      Settle([&] { return flood.Started(); });
      const std::uint32_t started = NetworkMilliseconds();
      Settle([&] { return NetworkMilliseconds() - started > 1800; });
      for (int pair = 0; pair < 3; ++pair) {
        const std::uint32_t pairStart = NetworkMilliseconds();
        longestStall = 0;
        const bool through = HonestPair() && !flood.Over();
        times.push_back(NetworkMilliseconds() - pairStart);
        EXPECT_TRUE(through) << what;
        // Within the game's patience, however long the machine has stalled the test.
        EXPECT_LE(times.back(), NetworkConfig().timeoutMilliseconds + 3 * longestStall) << what;
      }
      sent = flood.Stop();
    }
    const double seconds = (NetworkMilliseconds() - start) / 1000.0;
    const double cpu = program.CpuMilliseconds() - cpuBefore;
    std::printf(
        "%s: the server %.0f %% busy, %.2f us a datagram of %d; the pairs through in %u, %u, %u "
        "ms\n",
        what, cpu / seconds / 10, cpu * 1000 / std::max(sent, 1), sent, times[0], times[1],
        times[2]);
    alsoPump = {};
  }
}

/// Datagrams of so many commands of a kind that ENet answers, and nothing else.
struct Crowded {
  const char* what;
  int commands;
  std::function<std::string(int)> command;
  /// Whether ENet would have sent it.
  bool honest;
};

const std::vector<Crowded> kCrowded{
    {"32 PINGs", 32, [](int n) { return PingCommand(static_cast<std::uint16_t>(n + 1)); }, true},
    {"33 PINGs", 33, [](int n) { return PingCommand(static_cast<std::uint16_t>(n + 1)); }, false},
    {"1,000 PINGs", 1000, [](int n) { return PingCommand(static_cast<std::uint16_t>(n + 1)); },
     false},
    {"33 sends behind a gap", 33,
     [](int n) { return ReliableCommand(static_cast<std::uint16_t>(n + 3), "x"); }, false}};

TEST_F(Rooms, DatagramsOfMoreCommandsThanENetSendsEndTheirSendersConnection) {
  const auto match = NewMatch();
  for (const auto& [what, commands, command, honest] : kCrowded) {
    Rascal rascal(server->LocalAddress());
    alsoPump = [&] { rascal.Poll(); };
    ASSERT_TRUE(Settle([&] { return rascal.Greeted(); })) << what;
    rascal.Send(commands, command, ENET_PROTOCOL_MAXIMUM_MTU, commands);
    if (honest) {
      // A question after it is answered, on the same connection.
      const std::uint32_t start = NetworkMilliseconds();
      Settle([&] { return NetworkMilliseconds() - start > 300; });
      EXPECT_FALSE(rascal.farewell.has_value()) << what;
    } else {
      ASSERT_TRUE(Settle([&] { return rascal.farewell.has_value(); })) << what;
      EXPECT_EQ(rascal.farewell, Farewell::BadPacket) << what;
    }
  }
  alsoPump = {};
  match.first.RaiseEvent(1, {});
  EXPECT_TRUE(Settle([&] { return !match.second.events.empty(); }));
}

/// An endpoint, and the datagrams that one poll of it should read at most.
struct Reader {
  const char* what;
  std::function<std::unique_ptr<Endpoint>()> open;
  int most;
};

const std::vector<Reader> kReaders{
    {"the server's",
     [] { return Endpoint::Open({.address = Address::Loopback(0), .listens = true}); }, 1024},
    // A frame's share of a flood, whatever its rate.
    {"a game's", [] { return OpenEndpoint(0, 1); }, 256}};

TEST_F(Rooms, OnePollReadsOnlySoMuchOfAFlood) {
  for (const auto& [what, open, most] : kReaders) {
    const auto host = open();
    const RawSocket stranger("127.5.0.1");
    // Searches, each of which is answered as it is read.
    constexpr int kSearches = 3000;
    const std::vector<std::string> searches(100, "\xff\xffWeX?");
    for (int sent = 0; sent < kSearches; sent += std::ssize(searches)) {
      stranger.SendAll(host->LocalAddress(), searches);
    }
    const auto answered = [&] {
      std::this_thread::sleep_for(20ms);
      return stranger.Drain();
    };
    // What each poll read, and whether it said that more may be waiting.
    std::vector<std::pair<int, bool>> polls;
    int held = 0;
    do {
      const bool stoppedShort = host->Poll({});
      polls.emplace_back(answered(), stoppedShort);
      held += polls.back().first;
    } while (polls.back().first > 0);
    if (held < kSearches / 2) GTEST_SKIP() << "the system keeps only " << held << " for a socket";
    EXPECT_GT(polls[0].first, 0) << what;
    // What one poll asks of ENet, it reads in one go of up to 256.
    EXPECT_LE(polls[0].first, most + 256) << what;
    // A program that rests between polls rests only when nothing more is waiting.
    for (const auto& [read, stoppedShort] : polls) {
      EXPECT_EQ(stoppedShort, read >= most) << what << ", " << read;
    }
  }
}

}  // namespace
}  // namespace wex::testing
