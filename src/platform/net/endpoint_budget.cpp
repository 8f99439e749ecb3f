// What peers may have ENet hold, and what the endpoint does when that is taken. It guards against
// a peer that keeps its line alive but takes next to nothing, and one that sends what ENet keeps
// behind a gap, either of which would otherwise fill the memory and slow ENet down.

#include <algorithm>
#include <utility>

#include "platform/net/endpoint_host.h"

namespace platform {
namespace {

/// A peer that is this far behind is given up: one that keeps its line alive but takes next to
/// nothing would otherwise fill the memory, and slow down ENet, which walks each peer's queue.
constexpr int kMostUndeliveredPackets = 4096;
constexpr std::size_t kMostUndeliveredBytesAPeer = std::size_t{256} << 10;
/// What all peers together may have ENet hold for them: on its way to them, and come from them but
/// not yet passed on. When that is taken, the one that holds most is given up.
constexpr std::size_t kMostHeldBytes = std::size_t{24} << 20;
/// What ENet keeps beside a packet while it is on its way to one peer, roughly.
constexpr std::size_t kPacketUpkeep = 256;
/// How far ahead of what a peer has delivered its commands may run. ENet itself keeps up to 28,671
/// of them behind a gap, which costs memory and, since each is put in its place in a list, time.
/// An honest sender that is further ahead has its datagram ignored, and sends it again.
constexpr std::uint16_t kMostCommandsAhead = 256;

}  // namespace

std::size_t Endpoint::Host::Backlog::Cost() const { return bytes + packets * kPacketUpkeep + held; }

/// Gives a peer up; the next poll ends its connection and says so.
void Endpoint::Host::End(Peer peer, Farewell why) {
  if (!endings.emplace(peer, why).second) return;
  endingBytes += backlogs[peer].costAtItsEnd = backlogs[peer].Cost();
}

Endpoint::Host::Claim Endpoint::Host::ClaimOf(Peer peer) const {
  return {backlogs[peer].held > 0, backlogs[peer].Cost(), peer};
}

void Endpoint::Host::ForgetEnd(Peer peer) {
  if (endings.erase(peer) > 0) endingBytes -= std::exchange(backlogs[peer].costAtItsEnd, 0);
}

/// Whether ENet may take a datagram of a peer's. It may not run too far ahead, nor make ENet hold
/// more than all may, unless others who hold more make room for it.
bool Endpoint::Host::LetIn(Peer peer, const Reading& reading) {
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
  freeRoom.Holding(heldBytes + undeliveredBytes);
  return true;
}

/// How many of a peer's commands ENet may be holding behind a gap.
std::uint16_t Endpoint::Host::Ahead(Peer peer) const {
  const ENetPeer& enetPeer = Peers()[peer];
  const Backlog& backlog = backlogs[peer];
  if (enetPeer.channelCount == 0 || backlog.connectId != enetPeer.connectID) return 0;
  const auto ahead = static_cast<std::uint16_t>(
      backlog.furthest - enetPeer.channels[0].incomingReliableSequenceNumber);
  return ahead < 0x8000 ? ahead : 0;
}

/// Counts again what ENet holds of what a peer has sent.
void Endpoint::Host::Recount(Peer peer) {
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
void Endpoint::Host::RecountAll() {
  if (heldBytes == 0) return;
  for (Peer peer = 0; peer < std::ssize(backlogs); ++peer) {
    if (backlogs[peer].held > 0) Recount(peer);
  }
}

/// Makes room for a packet of this cost, coming or going, if need be by giving up those that
/// hold most. Those who hold what they sent come first: that is all their own doing, while what
/// waits to go to a peer may only be a busy moment of either side.
void Endpoint::Host::MakeRoom(std::size_t cost) {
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

/// Sends a copy of a packet, or the packet `own` that holds those bytes and that nobody else
/// sends.
bool Endpoint::Host::Send(Peer peer, std::string_view packet, ENetPacket* own) {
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
  freeRoom.Holding(heldBytes + undeliveredBytes);
  if (enet_peer_send(&Peers()[peer], 0, sent) == 0) return true;
  // The one being received is destroyed when the program is done with it, and counted off.
  if (!own) enet_packet_destroy(sent);
  return false;
}

}  // namespace platform
