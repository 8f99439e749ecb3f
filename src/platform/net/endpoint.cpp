#include "platform/net/endpoint.h"

#include <enet/enet.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Too short to be a datagram of ENet's with these flags.
constexpr std::string_view kSearch = "\xff\xffWeX?";
constexpr std::string_view kAnswer = "\xff\xffWeX!";

/// ENet lets packets up to this size through, so that their sender is seen and can be dropped.
constexpr std::size_t kLargestNoticedPacket = 4 * kLargestPacket;
/// Room for what arrives behind a lost packet. When it is full, that one would be refused too.
constexpr std::size_t kMostWaitingBytes = 64 * kLargestPacket;
/// A peer that is this far behind is given up: one that keeps its line alive but takes next to
/// nothing would otherwise fill the memory.
constexpr int kMostUndeliveredPackets = 4096;
constexpr int kMostEventsAPoll = 4096;
constexpr std::uint32_t kLongestResendWait = 200;
constexpr std::uint32_t kBackOffCheckInterval = 100;

ENetAddress ToENet(Address address) { return {address.host, address.port}; }
Address FromENet(ENetAddress address) { return {address.host, address.port}; }

void SendBare(const ENetHost& host, ENetAddress to, std::string_view datagram) {
  const ENetBuffer buffer{const_cast<char*>(datagram.data()), datagram.size()};
  enet_socket_send(host.socket, &to, &buffer, 1);
}

}  // namespace

struct Endpoint::Host {
  /// ENet's hook for foreign datagrams is not told whose it is.
  static thread_local inline Host* polling = nullptr;

  ENetHost* enet = nullptr;
  Options options;
  std::vector<Address> answers;
  /// By peer. Each packet points to its count, so this must outlive `enet`.
  std::vector<int> undelivered = std::vector<int>(options.mostPeers);
  std::set<Peer> laggards;
  std::uint32_t lastBackOffCheck = 0;

  std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }

  void SetTimeout(ENetPeer* peer) const {
    enet_peer_timeout(peer, 0, options.timeoutMilliseconds, options.timeoutMilliseconds);
  }

  static int Intercept(ENetHost* enet, ENetEvent* /*event*/) {
    const std::string_view datagram(reinterpret_cast<const char*>(enet->receivedData),
                                    enet->receivedDataLength);
    if (datagram == kSearch && polling->options.listens) {
      SendBare(*enet, enet->receivedAddress, kAnswer);
    } else if (datagram == kAnswer && !polling->options.listens) {
      polling->answers.push_back(FromENet(enet->receivedAddress));
    }
    return datagram == kSearch || datagram == kAnswer ? 1 : 0;
  }

  /// ENet doubles its wait after each loss. On a lossy line that soon stalls a game for seconds,
  /// and leaves too few tries before the timeout.
  void LimitBackOff() {
    if (NetworkMilliseconds() - lastBackOffCheck < kBackOffCheckInterval) return;
    lastBackOffCheck = NetworkMilliseconds();
    for (ENetPeer& peer : Peers()) {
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
  return std::unique_ptr<Endpoint>(new Endpoint(std::make_unique<Host>(Host{enet, options})));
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
  if (packet.size() > kLargestPacket) return false;
  int& undelivered = host->undelivered[peer];
  if (undelivered >= kMostUndeliveredPackets) {
    host->laggards.insert(peer);
    return false;
  }
  ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
  ++undelivered;
  copy->userData = &undelivered;
  copy->freeCallback = [](ENetPacket* done) { --*static_cast<int*>(done->userData); };
  if (enet_peer_send(&host->Peers()[peer], 0, copy) == 0) return true;
  enet_packet_destroy(copy);
  return false;
}

void Endpoint::Drop(Peer peer, Farewell reason) {
  host->laggards.erase(peer);
  enet_peer_disconnect_now(&host->Peers()[peer], static_cast<enet_uint32>(reason));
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
  host->LimitBackOff();
  for (int turn = 0; turn < kMostEventsAPoll; ++turn) {
    ENetEvent event{};
    Host::polling = host.get();
    // An error is one bad datagram, and nothing worse.
    if (enet_host_service(host->enet, &event, 0) == 0) break;
    const Peer peer = event.peer ? event.peer->incomingPeerID : 0;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      host->SetTimeout(event.peer);
      tell(handlers.connected, peer);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      host->laggards.erase(peer);
      tell(handlers.disconnected, peer, static_cast<Farewell>(event.data));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet,
                                                                      enet_packet_destroy);
      if (packet->dataLength > kLargestPacket) {
        Drop(peer, Farewell::BadPacket);
        tell(handlers.disconnected, peer, Farewell::BadPacket);
      } else {
        tell(handlers.received, peer,
             std::string_view(reinterpret_cast<const char*>(packet->data), packet->dataLength));
      }
    }
  }
  while (!host->laggards.empty()) {
    const Peer peer = *host->laggards.begin();
    Drop(peer, Farewell::TimedOut);
    tell(handlers.disconnected, peer, Farewell::TimedOut);
  }
  for (const Address& address : std::exchange(host->answers, {})) tell(handlers.found, address);
}

void Endpoint::Flush() { enet_host_flush(host->enet); }

void Endpoint::Wait(std::uint32_t milliseconds) {
  enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
  enet_socket_wait(host->enet->socket, &condition, milliseconds);
}

}  // namespace platform
