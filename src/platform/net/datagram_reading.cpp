#include "platform/net/datagram_reading.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

template <typename T>
T Take(std::string_view bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
  return value;
}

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

/// The number of the last command that the peer a datagram names has delivered, or 0.
std::uint16_t Delivered(std::span<const ENetPeer> peers, std::uint16_t peer) {
  const bool known = peer < peers.size() && peers[peer].channelCount > 0;
  return known ? peers[peer].channels[0].incomingReliableSequenceNumber : std::uint16_t{0};
}

}  // namespace

std::optional<Reading> ReadDatagram(std::string_view datagram, std::span<const ENetPeer> peers) {
  constexpr std::size_t kShortHeader = offsetof(ENetProtocolHeader, sentTime);
  if (datagram.size() < kShortHeader) return std::nullopt;
  const auto word = ENET_NET_TO_HOST_16(Take<std::uint16_t>(datagram));
  if (word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return std::nullopt;
  Reading reading = ReadHeader(word);
  const std::size_t header =
      word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : kShortHeader;
  if (datagram.size() < header) return std::nullopt;
  datagram.remove_prefix(header);
  const std::uint16_t last = Delivered(peers, reading.peer);
  for (int commands = 0; datagram.size() >= sizeof(ENetProtocolCommandHeader); ++commands) {
    // What follows is not read, since ENet would not have sent it.
    if (commands == ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS) {
      reading.crowded = reading.foreign = true;
      break;
    }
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

}  // namespace platform
