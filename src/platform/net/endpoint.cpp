#include "platform/net/endpoint.h"

#include <enet/enet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Beyond ENet's interface, this file reads ENet's datagrams itself and changes the resend times of
// commands that ENet keeps for itself. Both were checked with ENet 1.3.17, which Debian 12 ships,
// and 1.3.18, which Debian 13 ships. Another version may lay out its datagrams or its peers
// otherwise, and has to be read again before it is let in here.
static_assert(ENET_VERSION == ENET_VERSION_CREATE(1, 3, 17) ||
                  ENET_VERSION == ENET_VERSION_CREATE(1, 3, 18),
              "endpoint.cpp has not been checked with this version of ENet");

namespace platform {
namespace {

// Too short to be a datagram of ENet's with these flags.
constexpr std::string_view kSearch = "\xff\xffWeX?";
constexpr std::string_view kAnswer = "\xff\xffWeX!";

/// ENet lets packets up to this size through, so that their sender is seen and can be dropped.
/// Those that are larger yet are noticed in their first datagram.
constexpr std::size_t kLargestNoticedPacket = 4 * kLargestPacket;
/// Room for what arrives behind a lost packet. When it is full, that one would be refused too.
constexpr std::size_t kMostWaitingBytes = 64 * kLargestPacket;
/// A peer that is this far behind is given up: one that keeps its line alive but takes next to
/// nothing would otherwise fill the memory, and slow down ENet, which walks each peer's queue.
constexpr int kMostUndeliveredPackets = 4096;
constexpr std::size_t kMostUndeliveredBytesAPeer = std::size_t{256} << 10;
/// What all peers together may have ENet hold for them: on its way to them, and come from them but
/// not yet passed on. When that is taken, the one that holds most is given up.
constexpr std::size_t kMostHeldBytes = std::size_t{24} << 20;
/// What ENet keeps beside a packet while it is on its way to one peer, roughly.
constexpr std::size_t kPacketUpkeep = 256;
/// And beside one that has come, while it waits for those before it.
constexpr std::size_t kCommandUpkeep = sizeof(ENetIncomingCommand) + sizeof(ENetPacket) + 96;
/// How far ahead of what a peer has delivered its commands may run. ENet itself keeps up to 28,671
/// of them behind a gap, which costs memory and, since each is put in its place in a list, time.
/// An honest sender that is further ahead has its datagram ignored, and sends it again.
constexpr std::uint16_t kMostCommandsAhead = 256;
/// Once what is held has fallen by this much, the memory goes back to the system.
constexpr std::size_t kBytesWorthGivingBack = std::size_t{4} << 20;
/// Datagrams and events that one poll takes at most, so that a flood cannot hold up the program.
constexpr int kMostWorkAPoll = 4096;
/// ENet stops reading at a datagram that it cannot read, as though the socket held no more. So a
/// poll asks it again while there is more, but only so often: each time it also visits every peer.
constexpr int kMostReadsAPoll = 32;
/// Connections that one address may have half made at a time.
constexpr int kMostHalfOpenPerAddress = 16;
/// What a listener's socket may hold before the system drops what comes. ENet asks for 256 kB,
/// which a burst from a few hundred peers fills in a moment, and each datagram lost costs its
/// sender a resend. The system gives at most what it allows a program to ask for.
constexpr int kListenerReceiveBuffer = 4 << 20;
constexpr std::uint32_t kLongestResendWait = 200;
constexpr std::uint32_t kBackOffCheckInterval = 100;

ENetAddress ToENet(Address address) { return {address.host, address.port}; }
Address FromENet(ENetAddress address) { return {address.host, address.port}; }

void SendBare(const ENetHost& host, ENetAddress to, std::string_view datagram) {
  const ENetBuffer buffer{const_cast<char*>(datagram.data()), datagram.size()};
  enet_socket_send(host.socket, &to, &buffer, 1);
}

template <typename T>
T Take(std::string_view bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
  return value;
}

/// As much of a datagram of ENet's as decides whether it is let through.
struct Reading {
  std::uint16_t peer = ENET_PROTOCOL_MAXIMUM_PEER_ID;
  std::uint8_t session = 0;
  std::optional<std::uint32_t> connectId;
  /// The caller's own number for the connection that it asks for.
  std::uint16_t callerPeer = 0;
  /// Of all the packets that it carries a part of.
  std::size_t largestPacket = 0;
  /// It carries what no peer of ours sends: a packet that is not reliable, or one of no data.
  bool foreign = false;
  /// Of its reliable sends, the one that is furthest ahead of `delivered`, and how far.
  std::optional<std::uint16_t> furthest;
  std::uint16_t ahead = 0;
  /// What it may make ENet keep, at most.
  std::size_t cost = 0;
};

/// The peer that a datagram names, with the number of its last delivered command.
Reading ReadHeader(std::uint16_t word) {
  return {.peer = static_cast<std::uint16_t>(
              word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)),
          .session = static_cast<std::uint8_t>((word & ENET_PROTOCOL_HEADER_SESSION_MASK) >>
                                               ENET_PROTOCOL_HEADER_SESSION_SHIFT)};
}

/// Notes what one command of a datagram asks of its peer, whose last delivered command on the one
/// channel is `delivered`. Gives the bytes of data that follow it.
std::size_t ReadCommand(const ENetProtocol& command, std::uint8_t number, std::uint16_t delivered,
                        Reading& reading) {
  std::size_t carried = 0;
  std::size_t packet = 0;
  switch (number) {
    case ENET_PROTOCOL_COMMAND_CONNECT:
      reading.connectId = ENET_NET_TO_HOST_32(command.connect.connectID);
      reading.callerPeer = ENET_NET_TO_HOST_16(command.connect.outgoingPeerID);
      return 0;
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
      packet = carried = ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
      break;
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
      carried = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
      packet = ENET_NET_TO_HOST_32(command.sendFragment.totalLength);
      // ENet keeps a bit for each fragment that it is told of.
      reading.foreign = reading.foreign || ENET_NET_TO_HOST_32(command.sendFragment.fragmentCount) >
                                               std::max<std::size_t>(packet, 1);
      break;
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
      carried = ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
      reading.foreign = true;
      return carried;
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
      carried = ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
      reading.foreign = true;
      return carried;
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
      carried = ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
      reading.foreign = true;
      return carried;
    default:
      return 0;
  }
  reading.largestPacket = std::max(reading.largestPacket, packet);
  reading.foreign = reading.foreign || carried == 0;
  reading.cost += packet + kCommandUpkeep;
  const std::uint16_t sequence = ENET_NET_TO_HOST_16(command.header.reliableSequenceNumber);
  const auto ahead = static_cast<std::uint16_t>(sequence - delivered);
  // Those behind are copies of what has been delivered, which ENet throws away.
  if (command.header.channelID == 0 && ahead < 0x8000 && ahead >= reading.ahead) {
    reading.ahead = ahead;
    reading.furthest = sequence;
  }
  return carried;
}

/// None for a datagram that ENet refuses by itself. `delivered` gives the number of the last
/// command that a peer has delivered, or none.
template <class Delivered>
std::optional<Reading> Read(std::string_view datagram, const Delivered& delivered) {
  constexpr std::size_t kShortHeader = offsetof(ENetProtocolHeader, sentTime);
  if (datagram.size() < kShortHeader) return std::nullopt;
  const auto word = ENET_NET_TO_HOST_16(Take<std::uint16_t>(datagram));
  if (word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return std::nullopt;
  Reading reading = ReadHeader(word);
  const std::size_t header =
      word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : kShortHeader;
  if (datagram.size() < header) return std::nullopt;
  datagram.remove_prefix(header);
  const std::uint16_t last = delivered(reading.peer);
  while (datagram.size() >= sizeof(ENetProtocolCommandHeader)) {
    const auto number = static_cast<std::uint8_t>(datagram[0] & ENET_PROTOCOL_COMMAND_MASK);
    const std::size_t size =
        number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(number) : 0;
    if (size == 0 || size > datagram.size()) break;
    const auto command = Take<ENetProtocol>(datagram.substr(0, size));
    datagram.remove_prefix(size);
    const std::size_t carried = ReadCommand(command, number, last, reading);
    datagram.remove_prefix(std::min(carried, datagram.size()));
  }
  return reading;
}

}  // namespace

struct Endpoint::Host {
  /// ENet's hook for foreign datagrams is not told whose it is.
  static thread_local inline Host* polling = nullptr;

  /// What is on its way to one peer, and what ENet holds of what has come from it.
  struct Backlog {
    int packets = 0;
    std::size_t bytes = 0;
    /// Of all peers, with ENet's upkeep.
    std::size_t* total = nullptr;
    /// As last counted.
    std::size_t held = 0;
    /// The furthest of its commands that ENet has let in, on the connection that bore this id.
    std::uint16_t furthest = 0;
    std::uint32_t connectId = 0;
    /// What it cost when it was given up, until the program has been told.
    std::size_t costAtItsEnd = 0;

    std::size_t Cost() const { return bytes + packets * kPacketUpkeep + held; }
  };

  ENetHost* enet = nullptr;
  Options options;
  std::vector<Address> answers;
  /// By peer. Each packet points to its backlog, so this must outlive `enet`.
  std::vector<Backlog> backlogs;
  std::size_t undeliveredBytes = 0;
  std::size_t heldBytes = 0;
  /// The most that was held since the memory was last given back.
  std::size_t mostHeld = 0;
  /// Those whose end the program is yet to be told of. They are sent and given nothing more.
  std::map<Peer, Farewell> endings;
  /// What they cost, so that room is made without a walk through them.
  std::size_t endingBytes = 0;

  /// How much a peer is to blame when room must be made.
  struct Claim {
    bool holds = false;
    std::size_t cost = 0;
    Peer peer = 0;
    /// The lower number goes first of two that are otherwise alike.
    bool operator<(const Claim& other) const {
      return std::tie(holds, cost, other.peer) < std::tie(other.holds, other.cost, peer);
    }
  };
  /// A heap of peers by their claims, made when room is first needed in a poll. A flood can make
  /// many give way at once, and finding each by a walk through all would cost as much again.
  std::vector<Claim> ranking;
  bool rankingFresh = false;
  std::uint32_t lastBackOffCheck = 0;
  /// The packet that the program is being given, and whether it has been passed on itself.
  ENetPacket* receiving = nullptr;
  bool receivingPassed = false;

  std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }

  /// Gives a peer up; the next poll ends its connection and says so.
  void End(Peer peer, Farewell why) {
    if (!endings.emplace(peer, why).second) return;
    endingBytes += backlogs[peer].costAtItsEnd = backlogs[peer].Cost();
  }

  Claim ClaimOf(Peer peer) const { return {backlogs[peer].held > 0, backlogs[peer].Cost(), peer}; }

  void ForgetEnd(Peer peer) {
    if (endings.erase(peer) > 0) endingBytes -= std::exchange(backlogs[peer].costAtItsEnd, 0);
  }

  void SetTimeout(ENetPeer* peer) const {
    enet_peer_timeout(peer, 0, options.timeoutMilliseconds, options.timeoutMilliseconds);
  }

  static int Intercept(ENetHost* enet, ENetEvent* /*event*/) {
    Host& self = *polling;
    const std::string_view datagram(reinterpret_cast<const char*>(enet->receivedData),
                                    enet->receivedDataLength);
    if (datagram == kSearch || datagram == kAnswer) {
      if (datagram == kSearch && self.options.listens) {
        SendBare(*enet, enet->receivedAddress, kAnswer);
      } else if (datagram == kAnswer && !self.options.listens) {
        self.answers.push_back(FromENet(enet->receivedAddress));
      }
      return 1;
    }
    const std::optional<Reading> reading = Read(datagram, [&](std::uint16_t peer) {
      const bool known = peer < enet->peerCount && enet->peers[peer].channelCount > 0;
      return known ? enet->peers[peer].channels[0].incomingReliableSequenceNumber
                   : std::uint16_t{0};
    });
    if (!reading) return 0;
    if (reading->peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
      return reading->connectId && !self.MayConnect(*reading) ? 1 : 0;
    }
    if (reading->peer >= enet->peerCount) return 0;
    ENetPeer& peer = enet->peers[reading->peer];
    if (!self.IsFrom(peer, *reading)) return 0;
    if (self.endings.contains(reading->peer)) return 1;
    const bool connected =
        peer.state == ENET_PEER_STATE_CONNECTED || peer.state == ENET_PEER_STATE_DISCONNECT_LATER;
    if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) self.AnswerAgain(peer);
    if (reading->largestPacket > kLargestPacket || reading->foreign) {
      if (connected) self.End(reading->peer, Farewell::BadPacket);
      return 1;
    }
    return self.LetIn(reading->peer, *reading) ? 0 : 1;
  }

  /// Whether ENet may take a datagram of a peer's. It may not run too far ahead, nor make ENet hold
  /// more than all may, unless others who hold more make room for it.
  bool LetIn(Peer peer, const Reading& reading) {
    if (!reading.furthest) return true;
    if (reading.ahead > kMostCommandsAhead) return false;
    Backlog& backlog = backlogs[peer];
    Recount(peer);
    MakeRoom(reading.cost);
    if (endings.contains(peer)) return false;
    const std::uint16_t wasAhead = Ahead(peer);
    if (reading.ahead > wasAhead) backlog.furthest = *reading.furthest;
    backlog.connectId = Peers()[peer].connectID;
    heldBytes += reading.cost;
    backlog.held += reading.cost;
    mostHeld = std::max(mostHeld, heldBytes + undeliveredBytes);
    return true;
  }

  /// How many of a peer's commands ENet may be holding behind a gap.
  std::uint16_t Ahead(Peer peer) const {
    const ENetPeer& enetPeer = Peers()[peer];
    const Backlog& backlog = backlogs[peer];
    if (enetPeer.channelCount == 0 || backlog.connectId != enetPeer.connectID) return 0;
    const auto ahead = static_cast<std::uint16_t>(
        backlog.furthest - enetPeer.channels[0].incomingReliableSequenceNumber);
    return ahead < 0x8000 ? ahead : 0;
  }

  /// Counts again what ENet holds of what a peer has sent.
  void Recount(Peer peer) {
    Backlog& backlog = backlogs[peer];
    const ENetPeer& enetPeer = Peers()[peer];
    const std::size_t held = enetPeer.state == ENET_PEER_STATE_DISCONNECTED
                                 ? 0
                                 : enetPeer.totalWaitingData + Ahead(peer) * kCommandUpkeep;
    heldBytes -= backlog.held;
    heldBytes += backlog.held = held;
  }

  /// Counts again all who are thought to hold something. Their held packets may have been
  /// delivered since, or thrown away with their connection.
  void RecountAll() {
    if (heldBytes == 0) return;
    for (Peer peer = 0; peer < std::ssize(backlogs); ++peer) {
      if (backlogs[peer].held > 0) Recount(peer);
    }
  }

  /// As ENet tells its peers' datagrams from strays.
  bool IsFrom(const ENetPeer& peer, const Reading& reading) const {
    const ENetAddress& from = enet->receivedAddress;
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE &&
           peer.address.host == from.host && peer.address.port == from.port &&
           (peer.outgoingPeerID >= ENET_PROTOCOL_MAXIMUM_PEER_ID ||
            reading.session == peer.incomingSessionID);
  }

  /// A request from an address that already has a few connections half made is not even
  /// answered. One that is asked again is answered again. One for which ENet has no place, or
  /// none for its address, is told that the endpoint is full, where ENet would say nothing.
  bool MayConnect(const Reading& reading) {
    if (!options.listens) return false;
    const ENetAddress& from = enet->receivedAddress;
    int halfOpen = 0;
    int fromThere = 0;
    bool room = false;
    for (ENetPeer& peer : Peers()) {
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
        room = true;
        continue;
      }
      if (peer.address.host != from.host || peer.state == ENET_PEER_STATE_CONNECTING) continue;
      if (peer.address.port == from.port && peer.connectID == *reading.connectId) {
        if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) AnswerAgain(peer);
        return true;
      }
      ++fromThere;
      halfOpen += peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
    }
    if (halfOpen >= kMostHalfOpenPerAddress) return false;
    if (room && fromThere < options.mostPeersPerAddress) return true;
    SayFull(reading);
    return false;
  }

  /// ENet's farewell to a peer that is still asking for its connection.
  void SayFull(const Reading& reading) const {
    struct [[gnu::packed]] {
      std::uint16_t peer;
      ENetProtocolDisconnect disconnect;
    } farewell{};
    farewell.peer = ENET_HOST_TO_NET_16(reading.callerPeer);
    farewell.disconnect.header.command =
        int{ENET_PROTOCOL_COMMAND_DISCONNECT} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
    farewell.disconnect.header.channelID = 0xFF;
    farewell.disconnect.data = ENET_HOST_TO_NET_32(static_cast<std::uint32_t>(Farewell::Full));
    SendBare(*enet, enet->receivedAddress,
             {reinterpret_cast<const char*>(&farewell), sizeof farewell});
  }

  /// Resends the answer to a request for a connection now.
  void AnswerAgain(ENetPeer& peer) const {
    ENetList* sent = &peer.sentReliableCommands;
    for (auto* node = enet_list_begin(sent); node != enet_list_end(sent); node = node->next) {
      auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
      const std::uint32_t since = enet->serviceTime - command.sentTime;
      if (since > 0) command.roundTripTimeout = std::min(command.roundTripTimeout, since);
    }
    peer.nextTimeout = enet->serviceTime;
  }

  /// ENet doubles its wait after each loss. On a lossy line that soon stalls a game for seconds,
  /// and leaves too few tries before the timeout. Only a connection that is half made keeps the
  /// doubling, so that a request from an address that never answers costs a few replies, and it
  /// is forgotten in half the time.
  void LimitBackOff() {
    if (NetworkMilliseconds() - lastBackOffCheck < kBackOffCheckInterval) return;
    lastBackOffCheck = NetworkMilliseconds();
    for (ENetPeer& peer : Peers()) {
      if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
        const std::uint32_t halfTime = options.timeoutMilliseconds / 2;
        enet_peer_timeout(&peer, 0, halfTime, halfTime);
        continue;
      }
      ENetList* sent = &peer.sentReliableCommands;
      for (auto* node = enet_list_begin(sent); node != enet_list_end(sent); node = node->next) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        const std::uint32_t roundTrip = peer.lastReceiveTime ? peer.roundTripTime : 0;
        command.roundTripTimeout =
            std::min(command.roundTripTimeout, std::max(kLongestResendWait, 2 * roundTrip));
        peer.nextTimeout = enet->serviceTime;
      }
    }
  }

  /// The heap keeps what it has once had, so a burst would hold the memory for good.
  void GiveBackMemory() {
    const std::size_t held = heldBytes + undeliveredBytes;
    if (mostHeld - std::min(mostHeld, held) < kBytesWorthGivingBack) return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    mostHeld = held;
  }

  /// Makes room for a packet of this cost, coming or going, if need be by giving up those that
  /// hold most. Those who hold what they sent come first: that is all their own doing, while what
  /// waits to go to a peer may only be a busy moment of either side.
  void MakeRoom(std::size_t cost) {
    // What those who are given up hold goes with them. ENet takes nothing more from them, nor
    // is given anything more for them, so they hold no more than when they were given up.
    std::size_t promised = undeliveredBytes + heldBytes;
    promised -= std::min(promised, endingBytes);
    if (promised + cost <= kMostHeldBytes) return;
    if (!rankingFresh) {
      ranking.clear();
      for (Peer peer = 0; peer < std::ssize(backlogs); ++peer) {
        if (!endings.contains(peer)) ranking.push_back(ClaimOf(peer));
      }
      std::make_heap(ranking.begin(), ranking.end());
      rankingFresh = true;
    }
    while (promised + cost > kMostHeldBytes && !ranking.empty()) {
      std::pop_heap(ranking.begin(), ranking.end());
      const Claim ranked = ranking.back();
      ranking.pop_back();
      if (endings.contains(ranked.peer)) continue;
      // One that holds less than when it was ranked takes its place again.
      if (const Claim now = ClaimOf(ranked.peer); now < ranked) {
        ranking.push_back(now);
        std::push_heap(ranking.begin(), ranking.end());
        continue;
      }
      End(ranked.peer, Farewell::TimedOut);
      promised -= std::min(promised, backlogs[ranked.peer].costAtItsEnd);
    }
  }

  /// Says farewell to all who have been given up, with one send for all, and then tells the
  /// program. ENet's own way sends everything that waits for every peer, once for each.
  void TellEndings(const Handlers& handlers) {
    while (!endings.empty()) {
      std::vector<std::pair<Peer, Farewell>> ended(endings.begin(), endings.end());
      for (const auto& [peer, farewell] : ended) {
        ForgetEnd(peer);
        ENetPeer& enetPeer = Peers()[peer];
        if (enetPeer.state == ENET_PEER_STATE_DISCONNECTED ||
            enetPeer.state == ENET_PEER_STATE_ZOMBIE ||
            enetPeer.state == ENET_PEER_STATE_DISCONNECTING) {
          continue;
        }
        enet_peer_reset_queues(&enetPeer);
        ENetProtocol farewellCommand{};
        farewellCommand.header.command =
            int{ENET_PROTOCOL_COMMAND_DISCONNECT} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
        farewellCommand.header.channelID = 0xFF;
        farewellCommand.disconnect.data = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(farewell));
        enet_peer_queue_outgoing_command(&enetPeer, &farewellCommand, nullptr, 0, 0);
      }
      enet_host_flush(enet);
      for (const auto& [peer, farewell] : ended) {
        if (Peers()[peer].state != ENET_PEER_STATE_DISCONNECTED) enet_peer_reset(&Peers()[peer]);
        Recount(peer);
        if (handlers.disconnected) handlers.disconnected(peer, farewell);
      }
    }
  }

  /// Sends a copy of a packet, or the packet `own` that holds those bytes and that nobody else
  /// sends.
  bool Send(Peer peer, std::string_view packet, ENetPacket* own) {
    if (packet.size() > kLargestPacket || endings.contains(peer)) return false;
    Backlog& backlog = backlogs[peer];
    if (backlog.packets >= kMostUndeliveredPackets ||
        backlog.bytes + packet.size() > kMostUndeliveredBytesAPeer) {
      End(peer, Farewell::TimedOut);
      return false;
    }
    MakeRoom(packet.size() + kPacketUpkeep);
    if (endings.contains(peer)) return false;
    ENetPacket* sent =
        own ? own : enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    sent->flags = ENET_PACKET_FLAG_RELIABLE;
    sent->userData = &backlog;
    sent->freeCallback = [](ENetPacket* done) {
      auto& backlog = *static_cast<Backlog*>(done->userData);
      --backlog.packets;
      backlog.bytes -= done->dataLength;
      *backlog.total -= done->dataLength + kPacketUpkeep;
    };
    ++backlog.packets;
    backlog.bytes += packet.size();
    undeliveredBytes += packet.size() + kPacketUpkeep;
    mostHeld = std::max(mostHeld, heldBytes + undeliveredBytes);
    if (enet_peer_send(&Peers()[peer], 0, sent) == 0) return true;
    // The one being received is destroyed when the program is done with it, and counted off.
    if (!own) enet_packet_destroy(sent);
    return false;
  }

  /// Passes over the datagrams that ENet cannot read, an empty one or one longer than it takes.
  /// False when the socket holds no more, or the poll has done its share.
  bool SkipUnreadable(int& work) const {
    for (; work < kMostWorkAPoll; ++work) {
      char byte = 0;
      const ssize_t size =
          recv(enet->socket, &byte, sizeof byte, MSG_PEEK | MSG_DONTWAIT | MSG_TRUNC);
      if (size < 0) return false;
      if (size > 0 && size <= ssize_t{ENET_PROTOCOL_MAXIMUM_MTU}) return true;
      recv(enet->socket, &byte, sizeof byte, MSG_DONTWAIT);
    }
    return false;
  }
};

std::uint32_t NetworkMilliseconds() { return enet_time_get(); }

std::unique_ptr<Endpoint> Endpoint::Open(const Options& options) {
  [[maybe_unused]] static const int initialised = enet_initialize();
  const ENetAddress address = ToENet(options.address);
  ENetHost* enet = enet_host_create(&address, options.mostPeers, 1, 0, 0);
  if (!enet) return nullptr;
  enet->maximumPacketSize = kLargestNoticedPacket;
  enet->maximumWaitingData = kMostWaitingBytes;
  enet->duplicatePeers = options.listens ? options.mostPeersPerAddress : 0;
  enet->intercept = Host::Intercept;
  if (options.listens)
    enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, kListenerReceiveBuffer);
  auto host = std::make_unique<Host>();
  host->enet = enet;
  host->options = options;
  host->backlogs.resize(enet->peerCount, {.total = &host->undeliveredBytes});
  return std::unique_ptr<Endpoint>(new Endpoint(std::move(host)));
}

Endpoint::Endpoint(std::unique_ptr<Host> host) : host(std::move(host)) {}

Endpoint::~Endpoint() {
  Flush();
  for (Peer peer = 0; peer < std::ssize(host->Peers()); ++peer) Drop(peer, Farewell::Closed);
  enet_host_destroy(host->enet);
}

Address Endpoint::LocalAddress() const { return FromENet(host->enet->address); }

Address Endpoint::AddressOf(Peer peer) const { return FromENet(host->Peers()[peer].address); }

bool Endpoint::Busy() const {
  return std::ranges::any_of(host->Peers(), [](const ENetPeer& peer) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED;
  });
}

void Endpoint::Search(Address where) { SendBare(*host->enet, ToENet(where), kSearch); }

std::optional<Endpoint::Peer> Endpoint::Connect(Address where) {
  const ENetAddress address = ToENet(where);
  ENetPeer* peer = enet_host_connect(host->enet, &address, 1, 0);
  if (!peer) return std::nullopt;
  host->SetTimeout(peer);
  return peer->incomingPeerID;
}

bool Endpoint::Send(Peer peer, std::string_view packet) {
  return host->Send(peer, packet, nullptr);
}

bool Endpoint::PassOn(Peer peer, std::size_t at, char byte) {
  ENetPacket* packet = host->receiving;
  if (!packet || at >= packet->dataLength) return false;
  packet->data[at] = static_cast<enet_uint8>(byte);
  const std::string_view bytes(reinterpret_cast<const char*>(packet->data), packet->dataLength);
  if (std::exchange(host->receivingPassed, true)) return host->Send(peer, bytes, nullptr);
  return host->Send(peer, bytes, packet);
}

void Endpoint::Drop(Peer peer, Farewell reason) {
  host->ForgetEnd(peer);
  enet_peer_disconnect_now(&host->Peers()[peer], static_cast<enet_uint32>(reason));
  host->Recount(peer);
}

void Endpoint::Close() {
  for (ENetPeer& peer : host->Peers()) {
    enet_peer_disconnect_later(&peer, static_cast<enet_uint32>(Farewell::Closed));
  }
}

void Endpoint::Poll(const Handlers& handlers) {
  const auto tell = [](const auto& handler, auto... arguments) {
    if (handler) handler(arguments...);
  };
  host->rankingFresh = false;
  host->TellEndings(handlers);
  host->LimitBackOff();
  host->RecountAll();
  host->GiveBackMemory();
  for (int work = 0, reads = 1; work < kMostWorkAPoll; ++work) {
    ENetEvent event{};
    Host::polling = host.get();
    // An error is one bad datagram, and nothing worse.
    errno = 0;
    const int result = enet_host_service(host->enet, &event, 0);
    // ENet's read found the socket empty, so there is nothing to skip either.
    const bool drained = result == 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    const Peer peer = event.peer ? event.peer->incomingPeerID : 0;
    if (result <= 0) {
      host->TellEndings(handlers);
      if (drained || !host->SkipUnreadable(work) || ++reads > kMostReadsAPoll) break;
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
      host->SetTimeout(event.peer);
      host->Recount(peer);
      tell(handlers.connected, peer);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      host->ForgetEnd(peer);
      host->Recount(peer);
      tell(handlers.disconnected, peer, static_cast<Farewell>(event.data));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // Held as ENet holds what it sends, so that one that is passed on lives until it has
      // arrived, and one that is not dies here.
      ++event.packet->referenceCount;
      const auto release = [](ENetPacket* packet) {
        if (--packet->referenceCount == 0) enet_packet_destroy(packet);
      };
      const std::unique_ptr<ENetPacket, decltype(release)> packet(event.packet, release);
      host->Recount(peer);
      if (packet->dataLength > kLargestPacket) {
        host->End(peer, Farewell::BadPacket);
      } else if (!host->endings.contains(peer)) {
        host->receiving = packet.get();
        host->receivingPassed = false;
        tell(handlers.received, peer,
             std::string_view(reinterpret_cast<const char*>(packet->data), packet->dataLength));
        host->receiving = nullptr;
      }
    }
    host->TellEndings(handlers);
  }
  host->TellEndings(handlers);
  for (const Address& address : std::exchange(host->answers, {})) tell(handlers.found, address);
}

void Endpoint::Flush() { enet_host_flush(host->enet); }

void Endpoint::Wait(std::uint32_t milliseconds) {
  enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
  enet_socket_wait(host->enet->socket, &condition, milliseconds);
}

}  // namespace platform
