// ENet's peers, edited where ENet's own ways would stall a game or hold a place too long: its
// resend waits, which double after each loss, and its farewells, which send everything that waits
// for every peer, once for each.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/net/endpoint_host.h"

namespace platform {
namespace {

constexpr std::uint32_t kLongestResendWait = 200;
constexpr std::uint32_t kBackOffCheckInterval = 100;

}  // namespace

void Endpoint::Host::SetTimeout(ENetPeer* peer) const {
  enet_peer_timeout(peer, 0, options.timeoutMilliseconds, options.timeoutMilliseconds);
}

/// Resends the answer to a request for a connection now.
void Endpoint::Host::AnswerAgain(ENetPeer& peer) const {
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
void Endpoint::Host::LimitBackOff() {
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

/// Says farewell to all who have been given up, with one send for all, and then tells the
/// program. ENet's own way sends everything that waits for every peer, once for each.
void Endpoint::Host::TellEndings(const Handlers& handlers) {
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

}  // namespace platform
