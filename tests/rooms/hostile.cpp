#include "hostile.h"

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "platform/log.h"

namespace wex::testing {

RawSocket::RawSocket(const std::string& host)
    : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const platform::Address own = *platform::Address::Parse(host, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {own.host}};
  if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw platform::Failure("cannot bind to " + host);
  }
}

RawSocket::~RawSocket() { close(socket); }

void RawSocket::SendTo(platform::Address to, std::string_view datagram) const {
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(to.port), .sin_addr = {to.host}};
  sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
         sizeof address);
}

int RawSocket::Drain() const {
  int count = 0;
  for (std::array<char, 4096> buffer{}; recv(socket, buffer.data(), buffer.size(), 0) >= 0;) {
    ++count;
  }
  return count;
}

std::string ConnectRequest(std::uint32_t connectId) {
  struct [[gnu::packed]] {
    ENetProtocolHeader header;
    ENetProtocolConnect connect;
  } request{};
  request.header.peerID =
      htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
  request.header.sentTime = htons(1);
  auto& connect = request.connect;
  connect.header.command =
      int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
  connect.header.channelID = 0xFF;
  connect.header.reliableSequenceNumber = htons(1);
  connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
  connect.mtu = htonl(1400);
  connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
  connect.channelCount = htonl(1);
  connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
  connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
  connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
  connect.connectID = htonl(connectId);
  return {reinterpret_cast<const char*>(&request), sizeof request};
}

}  // namespace wex::testing
