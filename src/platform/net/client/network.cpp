#include "platform/net/client/network.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/net/protocol.h"
#include "settings.h"

namespace platform {
namespace {

/// What one poll of a game's endpoint reads at most, ENet's one go: the game polls once a frame,
/// and a flood would otherwise take some 2 ms of each frame's time.
constexpr int kMostDatagramsAFrame = 256;

struct Retired {
  Retired() {
    EveryFrame([this] {
      for (const auto& endpoint : endpoints) {
        endpoint->Poll({.connected = [&](Endpoint::Peer) { endpoint->Close(); }});
      }
      std::erase_if(endpoints, [](const auto& endpoint) { return !endpoint->Busy(); });
    });
  }
  std::vector<std::unique_ptr<Endpoint>> endpoints;
};

}  // namespace

NetworkConfig NetworkConfig::ForPlay() {
  return {.roomServer = settings::kRoomServer,
          .roomPort = protocol::kRoomPort,
          .linkPort = protocol::kLinkPort,
          .beaconPort = protocol::kBeaconPort,
          .loopbackOnly = false};
}

std::vector<std::string> DeviceAddresses() {
  if (Config().network.loopbackOnly) return {Address::Loopback(0).HostText()};
  return InterfaceAddresses();
}

std::unique_ptr<Endpoint> OpenEndpoint(std::uint16_t port, int peersToAdmit) {
  const NetworkConfig& config = Config().network;
  return Endpoint::Open(
      {.address = config.loopbackOnly ? Address::Loopback(port) : Address{0, port},
       .listens = peersToAdmit > 0,
       .mostPeers = std::max(peersToAdmit, 1),
       .timeoutMilliseconds = config.timeoutMilliseconds,
       .mostDatagramsAPoll = kMostDatagramsAFrame});
}

void Retire(std::unique_ptr<Endpoint> endpoint) {
  if (!endpoint) return;
  endpoint->Close();
  endpoint->Flush();
  if (endpoint->Busy()) PerRun<Retired>().endpoints.push_back(std::move(endpoint));
}

}  // namespace platform
