// The endpoint's own operations, over ENet's host. It guards against a flood that would hold up
// the program: each poll reads and does only so much, and leaves the rest for the next.

#include "platform/net/endpoint.h"

#include <enet/enet.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "platform/net/endpoint_host.h"

namespace platform {
namespace {

/// ENet lets packets up to this size through, so that their sender is seen and can be dropped.
/// Those that are larger yet are noticed in their first datagram.
constexpr std::size_t kLargestNoticedPacket = 4 * kLargestPacket;
/// Room for what arrives behind a lost packet. When it is full, that one would be refused too.
constexpr std::size_t kMostWaitingBytes = 64 * kLargestPacket;
/// ENet stops reading at a datagram that it cannot read, as though the socket held no more. So a
/// poll asks it again while there is more, but only so often: each time it also visits every peer.
constexpr int kMostReadsAPoll = 32;
/// What a listener's socket may hold before the system drops what comes. ENet asks for 256 kB,
/// which a burst from a few hundred peers fills in a moment, and each datagram lost costs its
/// sender a resend. The system gives at most what it allows a program to ask for.
constexpr int kListenerReceiveBuffer = 4 << 20;

}  // namespace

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
  host->door.fresh = false;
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
  host->door.fresh = false;
  host->Recount(peer);
}

void Endpoint::Close() {
  for (ENetPeer& peer : host->Peers()) {
    enet_peer_disconnect_later(&peer, static_cast<enet_uint32>(Farewell::Closed));
  }
}

bool Endpoint::Poll(const Handlers& handlers) {
  const auto tell = [](const auto& handler, auto... arguments) {
    if (handler) handler(arguments...);
  };
  host->rankingFresh = false;
  host->door.fresh = host->door.walkedAgain = false;
  host->TellEndings(handlers);
  host->LimitBackOff();
  host->RecountAll();
  host->freeRoom.Check(host->heldBytes + host->undeliveredBytes);
  host->datagramsRead = 0;
  bool stoppedShort = true;
  for (int work = 0, reads = 1; work < kMostWorkAPoll; ++work) {
    if (host->datagramsRead >= host->options.mostDatagramsAPoll) break;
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
      if (drained || !host->SkipUnreadable(work)) {
        stoppedShort = false;
        break;
      }
      if (++reads > kMostReadsAPoll) break;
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
  return stoppedShort;
}

void Endpoint::Flush() { enet_host_flush(host->enet); }

void Endpoint::LimitPeersPerAddress(int most) { host->options.mostPeersPerAddress = most; }

void Endpoint::Wait(std::uint32_t milliseconds) {
  enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
  enet_socket_wait(host->enet->socket, &condition, milliseconds);
}

}  // namespace platform
