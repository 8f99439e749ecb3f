#pragma once

// Reads as much of a datagram of ENet's as decides whether it is let through, before ENet reads it
// itself. It guards against datagrams that would make ENet keep more than a peer may, or work
// more than for any peer of ours: packets larger than any of ours, commands that run far ahead of
// what has been delivered, commands that no peer of ours sends, and more of them in one datagram
// than ENet sends.

#include <enet/enet.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/net/endpoint.h"

// Beyond ENet's interface, the endpoint reads ENet's datagrams itself and changes the resend times
// of commands that ENet keeps for itself. Both were checked with ENet 1.3.17, which Debian 12
// ships, and 1.3.18, which Debian 13 ships. Another version may lay out its datagrams or its peers
// otherwise, and has to be read again before it is let in here.
static_assert(ENET_VERSION == ENET_VERSION_CREATE(1, 3, 17) ||
                  ENET_VERSION == ENET_VERSION_CREATE(1, 3, 18),
              "the endpoint has not been checked with this version of ENet");

namespace platform {

/// What ENet keeps beside a packet that has come, while it waits for those before it.
inline constexpr std::size_t kCommandUpkeep = sizeof(ENetIncomingCommand) + sizeof(ENetPacket) + 96;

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
  /// It holds more commands than ENet puts in one datagram. Each may cost ENet an answer, and some,
  /// such as PINGs and acknowledgements, nothing else that is counted.
  bool crowded = false;
  /// Of its reliable sends, the one that is furthest ahead of what its peer has delivered, and how
  /// far.
  std::optional<std::uint16_t> furthest;
  std::uint16_t ahead = 0;
  /// What it may make ENet keep, at most.
  std::size_t cost = 0;
};

/// None for a datagram that ENet refuses by itself. `peers` are ENet's, for the number of the last
/// command that the one it names has delivered.
std::optional<Reading> ReadDatagram(std::string_view datagram, std::span<const ENetPeer> peers);

}  // namespace platform
