/*
 * Compares the CPU time of the wex-rooms server with that of a bare ENet relay under the same
 * load. In each turn both run as separate processes on a fresh port. A Crowd connects 2,000
 * players from 40 endpoints, enters rooms if the server has them, and then sends 50,000 events at
 * a steady pace. Measure reads the CPU clock around the chatter alone, so connecting and entering
 * rooms cost neither side anything. The turns become pairs for MedianPair, while event counts and
 * peak memory are reported for the server only.
 */
#include <enet/enet.h>
#include <sched.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "report.h"
#include "settings.h"
#include "support/process.h"
#include "support/test_network.h"

namespace wex::bench {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using protocol::Op;
using protocol::Packet;
using testing::Process;

constexpr int kRooms = 1000;
constexpr int kEventsASecond = 10;
constexpr int kSeconds = 5;
/// The server limits connections from one address, so the load comes from many, all on loopback.
constexpr int kMachines = 40;
// 2 * 1000 / 40 = 50. The division must come out even, or there would be too few players to fill
// every room.
constexpr int kPlayersAMachine = 2 * kRooms / kMachines;

/// Passes each packet to the neighbouring peer, at the same pace as the server's loop.
void RunBareRelay(std::uint16_t port) {
  // Loops without end, so it has to run in a process that can be stopped from outside.
  const ENetAddress address{Address::Loopback(port).host, port};
  ENetHost* host = enet_host_create(&address, ENET_PROTOCOL_MAXIMUM_PEER_ID, 1, 0, 0);
  for (ENetEvent event;; std::this_thread::sleep_for(2ms)) {
    while (enet_host_service(host, &event, 0) > 0) {
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      // Flipping the lowest bit pairs the slots 0 with 1, 2 with 3, and so on, in both directions.
      ENetPeer* neighbour = &host->peers[event.peer->incomingPeerID ^ 1];
      // ENet takes over a packet that it accepts. One that it refuses still belongs to the caller.
      if (enet_peer_send(neighbour, 0, event.packet) < 0) enet_packet_destroy(event.packet);
    }
  }
}

class Crowd {
 public:
  int eventsSent = 0;
  int eventsReceived = 0;

  Crowd(std::uint16_t port, bool enterRooms) {
    for (int index = 0; index < kMachines; ++index) {
      const Address own = *Address::Parse("127.0.1." + std::to_string(index + 1), 0);
      Endpoint& machine =
          *machines.emplace_back(Endpoint::Open({.address = own, .mostPeers = kPlayersAMachine}));
      for (int player = 0; player < kPlayersAMachine; ++player) {
        machine.Connect(Address::Loopback(port));
      }
      // `connected` counts over all machines, so the third one waits for 150. Each machine's
      // players are in before the next machine starts.
      PollUntil([&] { return connected == (index + 1) * kPlayersAMachine; });
      if (enterRooms) EnterRooms(machine);
    }
  }

  /// The two of each room take turns.
  void Chatter() {
    const Table status{{"GAME_INFO", Table{{"Sc", 12500}, {"ZL", 42}, {"ZK", 180}, {"St", 5}}}};
    const std::string event = protocol::EventPacket(4, status);
    const std::uint32_t start = NetworkMilliseconds();
    PollUntil([&] {
      const int total = kRooms * kEventsASecond * kSeconds;
      // 50,000 events over 5,000 ms make 10 due per millisecond, so 10,000 after one second. The
      // product stays within an int because PollUntil stops at 15,000 ms, where it is 750 million.
      const auto due = static_cast<int>(NetworkMilliseconds() - start) * total / (kSeconds * 1000);
      for (; eventsSent < std::min(due, total); ++eventsSent) {
        // Goes through the machines first and then the players: event 1,000 is sent by machine 0,
        // player 25. Everyone has sent once after 2,000 events.
        machines[eventsSent % kMachines]->Send(eventsSent / kMachines % kPlayersAMachine, event);
      }
      // Expects each event to arrive exactly once, at the sender's partner.
      return eventsReceived == total;
    });
  }

 private:
  // The first half of a machine's players create rooms of two, and the other half join them at
  // random. Their connections must already be up.
  void EnterRooms(Endpoint& machine) {
    const int expected = entered + kPlayersAMachine;
    for (int player = 0; player < kPlayersAMachine; ++player) {
      machine.Send(player, Packet(Op::Hello, {{"app", settings::kRoomAppId},
                                              {"version", settings::kVersion},
                                              {"lobby", ""},
                                              {"name", "usr1"}}));
      if (player == kPlayersAMachine / 2) {
        // Joining has to wait until this machine's 25 rooms exist, or there might be none to join.
        // On the first machine `expected` is 50, so this waits for 25.
        PollUntil([&] { return entered == expected - kPlayersAMachine / 2; });
      }
      machine.Send(player, player < kPlayersAMachine / 2
                               ? Packet(Op::CreateRoom, {{"name", "Room_0123456789"},
                                                         {"size", 2},
                                                         {"visible", true},
                                                         {"properties", Table{{"LEVEL", 0}}}})
                               : Packet(Op::JoinRandomRoom, {{"size", 2}}));
    }
    PollUntil([&] { return entered == expected; });
  }

  // Gives up silently after 15 s, and the callers carry on. `done` runs before each round of
  // polling and may do work of its own, as Chatter sends its events there.
  void PollUntil(const std::function<bool()>& done) {
    const Endpoint::Handlers handlers{.connected = [&](int) { ++connected; },
                                      .received =
                                          [&](int, std::string_view packet) {
                                            // The first byte of a packet is its operation.
                                            const auto op = static_cast<Op>(packet[0]);
                                            eventsReceived += op == Op::Event;
                                            entered += op == Op::CreateRoom || op == Op::JoinRoom;
                                          }};
    const std::uint32_t start = NetworkMilliseconds();
    while (!done() && NetworkMilliseconds() - start < 3000 * kSeconds) {
      for (const auto& machine : machines) machine->Poll(handlers);
      std::this_thread::sleep_for(500us);
    }
  }

  std::vector<std::unique_ptr<Endpoint>> machines;
  int connected = 0;
  int entered = 0;
};

struct Cost {
  double cpuMilliseconds = 0;
  double megabytes = 0;
  double sent = 0;
  double received = 0;
};

Cost Measure(const Process& server, std::uint16_t port, bool enterRooms) {
  Crowd crowd(port, enterRooms);
  const double before = server.CpuMilliseconds();
  crowd.Chatter();
  return {server.CpuMilliseconds() - before, server.PeakMegabytes(),
          static_cast<double>(crowd.eventsSent), static_cast<double>(crowd.eventsReceived)};
}

/// The relaying processes run on a core of their own, the last of those that the benchmark may use,
/// so that the crowd's polling does not decide how often they get to run, and each where the other
/// does.
class OwnCore {
 public:
  OwnCore() {
    sched_getaffinity(0, sizeof all, &all);
    int last = CPU_SETSIZE - 1;
    while (last > 0 && !CPU_ISSET(last, &all)) --last;
    CPU_SET(last, &own);
    rest = all;
    // With cores 0 to 7 allowed, the relay gets 7 and this process 0 to 6. With a single core both
    // share it.
    if (CPU_COUNT(&all) > 1) CPU_CLR(last, &rest);
  }
  ~OwnCore() { sched_setaffinity(0, sizeof all, &all); }

  /// Starts a process on that core, and moves this one off it.
  template <class Start>
  auto Apart(const Start& start) const {
    // A child inherits the affinity of the thread that starts it, so this one has to step onto the
    // core first. Away's destructor moves it off again once start() has returned.
    sched_setaffinity(0, sizeof own, &own);
    // After the process has started.
    const Away away{&rest};
    return start();
  }

 private:
  struct Away {
    const cpu_set_t* rest;
    ~Away() { sched_setaffinity(0, sizeof *rest, rest); }
  };

  cpu_set_t all{};
  cpu_set_t own{};
  cpu_set_t rest{};
};

/// The relay and the server take turns, so that a busy moment of the machine falls on both alike.
constexpr int kTurns = 5;

const bool kAdded = Add("rooms", [] {
  const OwnCore core;
  const auto measureBare = [&] {
    const std::uint16_t port = testing::FreePort();
    return Measure(core.Apart([&] { return Process([&] { RunBareRelay(port); }); }), port, false);
  };
  const auto measureRooms = [&] {
    const std::uint16_t port = testing::FreePort();
    return Measure(core.Apart([&] {
      return Process::Run("wex-rooms", {"--listen", "127.0.0.1", "--port", std::to_string(port)});
    }),
                   port, true);
  };
  std::vector<Pair> pairs;
  Cost total;
  double mostMegabytes = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    // Each goes first as often as the other.
    Cost bare;
    Cost rooms;
    if (turn % 2 == 0) {
      bare = measureBare();
      rooms = measureRooms();
    } else {
      rooms = measureRooms();
      bare = measureBare();
    }
    pairs.push_back({rooms.cpuMilliseconds, bare.cpuMilliseconds});
    total.sent += rooms.sent;
    total.received += rooms.received;
    // Memory is judged by the worst turn, not by the median.
    mostMegabytes = std::max(mostMegabytes, rooms.megabytes);
  }

  Report(MedianPair({"wex-rooms, 1,000 rooms for 5 s: CPU", 0, "a bare ENet relay", 0, "ms", 1.1},
                    pairs));
  // An event lost on the way pushes sent / received above the limit of 1.
  Report({"wex-rooms: events sent", total.sent, "events received", total.received, "", 1});
  Report({"wex-rooms: memory", mostMegabytes, "its budget", 64, "MB", 1});
});

}  // namespace
}  // namespace wex::bench
