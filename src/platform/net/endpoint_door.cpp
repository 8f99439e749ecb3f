// Who holds ENet's places, kept by address. It guards against a flood of requests for a connection,
// each of which would otherwise cost a walk through every peer, and against connections that are
// asked for and never answered, which would otherwise hold every place until they are forgotten:
// when none is free, one of those of the address that has most of them half made gives way.

#include <algorithm>
#include <utility>

#include "platform/net/endpoint_host.h"

namespace platform {

void Endpoint::Host::WalkPeers() {
  for (auto& [host, peers] : door.byHost) peers.clear();
  door.free.clear();
  door.nextFree = 0;
  std::unordered_map<std::uint32_t, int> halfOpen;
  for (Peer at = 0; at < std::ssize(Peers()); ++at) {
    const ENetPeer& peer = Peers()[at];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
      door.free.push_back(at);
    } else if (peer.state != ENET_PEER_STATE_CONNECTING) {
      door.byHost[peer.address.host].push_back(at);
      if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) ++halfOpen[peer.address.host];
    }
  }
  std::erase_if(door.byHost, [](const auto& entry) { return entry.second.empty(); });
  door.crowding.clear();
  for (const auto& [host, count] : halfOpen) door.crowding.emplace_back(count, host);
  std::ranges::make_heap(door.crowding);
  door.fresh = true;
}

bool Endpoint::Host::HasPlace() {
  // A place that ENet was thought to take may have stayed free, and others come free since.
  while (door.nextFree < door.free.size() &&
         Peers()[door.free[door.nextFree]].state != ENET_PEER_STATE_DISCONNECTED) {
    ++door.nextFree;
  }
  return door.nextFree < door.free.size();
}

bool Endpoint::Host::FindPlace(int callersHalfOpen) {
  if (HasPlace() || MakePlace(callersHalfOpen)) return true;
  // Those that came free since the walk are not known, and are worth one more in a poll before a
  // caller is turned away.
  if (std::exchange(door.walkedAgain, true)) return false;
  WalkPeers();
  return HasPlace() || MakePlace(callersHalfOpen);
}

bool Endpoint::Host::MakePlace(int callersHalfOpen) {
  while (!door.crowding.empty() && door.crowding.front().first > callersHalfOpen) {
    std::ranges::pop_heap(door.crowding);
    const auto [count, host] = door.crowding.back();
    door.crowding.pop_back();
    for (const Peer at : door.byHost[host]) {
      ENetPeer& peer = Peers()[at];
      if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.address.host != host)
        continue;
      enet_peer_reset(&peer);
      Recount(at);
      if (count > 1) {
        door.crowding.emplace_back(count - 1, host);
        std::ranges::push_heap(door.crowding);
      }
      // ENet takes the lowest that is free, which may be another.
      door.free.insert(door.free.begin() + static_cast<std::ptrdiff_t>(door.nextFree), at);
      return true;
    }
  }
  return false;
}

void Endpoint::Host::TakePlace(std::uint32_t host) {
  door.byHost[host].push_back(door.free[door.nextFree++]);
}

}  // namespace platform
