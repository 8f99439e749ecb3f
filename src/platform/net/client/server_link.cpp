/*
 * Finds the room server by name or by searching the network, then carries packets to and from it.
 * Receive drives it all: when its queue is empty it goes on with the search and polls the
 * endpoint, whose handlers fill the queue. `server` is set from the first attempt to connect,
 * `connected` only once the server has let the client in.
 */
#include "platform/net/client/server_link.h"

#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/net/client/network.h"

namespace platform {
namespace {

constexpr std::uint32_t kSearchInterval = 400;

}  // namespace

ServerLink::ServerLink(std::string serverName)
    : serverName(std::move(serverName)), endpoint(OpenEndpoint()) {}

ServerLink::~ServerLink() { Retire(std::move(endpoint)); }

bool ServerLink::Send(std::string_view packet) {
  return connected && endpoint->Send(*server, packet);
}

void ServerLink::Flush() {
  if (endpoint) endpoint->Flush();
}

std::optional<ServerLink::Arrival> ServerLink::Receive() {
  using Kind = Arrival::Kind;
  if (endpoint && arrivals.empty()) {
    if (!server) KeepLooking();
    endpoint->Poll({
        .connected =
            [&](Endpoint::Peer) {
              connected = true;
              full = false;
              arrivals.push_back({Kind::Connected});
            },
        .received =
            [&](Endpoint::Peer, std::string_view packet) {
              // The view is valid only during the handler, so the packet is copied.
              arrivals.push_back({Kind::Packet, std::string(packet)});
            },
        .disconnected =
            [&](Endpoint::Peer, Farewell farewell) {
              // Losing an established connection is reported and leaves `server` set, so this link
              // does not search again. A failed attempt is not reported, and clears it to resume
              // the search.
              if (std::exchange(connected, false)) {
                arrivals.push_back({Kind::Disconnected, {}, farewell});
              } else {
                // It goes on asking, so as to come in once there is a place.
                full = farewell == Farewell::Full;
                server.reset();
              }
            },
        .found = [&](Address address) { Connect(address); },
    });
  }
  if (arrivals.empty()) return std::nullopt;
  Arrival next = std::move(arrivals.front());
  arrivals.pop_front();
  return next;
}

void ServerLink::KeepLooking() {
  const NetworkConfig& config = Config().network;
  if (searches == 0 || NetworkMilliseconds() - lastSearch >= kSearchInterval) {
    lastSearch = NetworkMilliseconds();
    if (!serverName.empty()) {
      if (!lookUp) lookUp.emplace(serverName, config.roomPort);
    } else {
      endpoint->Search(Address::Loopback(config.roomPort));
      // This machine has the first round to itself.
      const bool loopbackOnly = config.loopbackOnly || searches == 0;
      for (const Address& lan : BroadcastAddresses(config.roomPort, loopbackOnly)) {
        endpoint->Search(lan);
      }
    }
    ++searches;
  }
  if (lookUp && lookUp->Done()) {
    if (const auto address = lookUp->Result()) Connect(*address);
    // Only a failure in the first round is logged, so that repeated look-ups do not fill the log.
    if (const std::string error = lookUp->Error(); !error.empty() && searches == 1) {
      Warn("The room server is not looked for: " + error + ".");
    }
    lookUp.reset();
  }
}

void ServerLink::Connect(Address address) {
  // Several addresses may answer one search; the first wins.
  if (server) return;
  server = endpoint->Connect(address);
  serverAddress = address.Text();
}

}  // namespace platform
