#include "hostile.h"

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "settings.h"

namespace wex::testing {

RawSocket::RawSocket(const std::string& host)
    : socket(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const platform::Address own = *platform::Address::Parse(host, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {own.host}};
  if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw platform::Failure("cannot bind to " + host);
  }
  // Room for all the answers to a flood, as far as the system allows.
  const int room = 4 << 20;
  setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
}

RawSocket::~RawSocket() { close(socket); }

void RawSocket::SendTo(platform::Address to, std::string_view datagram) const {
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(to.port), .sin_addr = {to.host}};
  sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
         sizeof address);
}

void RawSocket::SendAll(platform::Address to, const std::vector<std::string>& datagrams) const {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(to.port), .sin_addr = {to.host}};
  std::vector<iovec> parts(datagrams.size());
  std::vector<mmsghdr> messages(datagrams.size());
  for (std::size_t n = 0; n < datagrams.size(); ++n) {
    parts[n] = {const_cast<char*>(datagrams[n].data()), datagrams[n].size()};
    messages[n].msg_hdr = {
        .msg_name = &address, .msg_namelen = sizeof address, .msg_iov = &parts[n], .msg_iovlen = 1};
  }
  sendmmsg(socket, messages.data(), static_cast<unsigned>(messages.size()), 0);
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

namespace {

using namespace platform;
using protocol::Op;
using protocol::Packet;

std::string Greeting() {
  return Packet(Op::Hello, {{"app", settings::kRoomAppId},
                            {"version", settings::kVersion},
                            {"lobby", ""},
                            {"name", "x"}});
}

}  // namespace

Giant::Giant(Address server, std::size_t size)
    : size(size), host(enet_host_create(nullptr, 1, 1, 0, 0)) {
  const ENetAddress to{.host = server.host, .port = server.port};
  enet_host_connect(host, &to, 1, 0);
}

Giant::~Giant() { enet_host_destroy(host); }

void Giant::Poll() {
  for (ENetEvent event{}; enet_host_service(host, &event, 0) > 0;) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      const std::string newRoom =
          Packet(Op::CreateRoom,
                 {{"name", "x"}, {"size", 2}, {"visible", false}, {"properties", Table{}}});
      const std::string giant = protocol::EventPacket(4, {{"x", std::string(size, 'x')}});
      for (const auto& packet : {Greeting(), newRoom, giant,
                                 Packet(Op::ListRooms, {{"page", 0}, {"size", 1}, {"name", ""}})}) {
        enet_peer_send(event.peer, 0,
                       enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
      }
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      tolerated = tolerated || event.packet->data[0] == static_cast<enet_uint8>(Op::ListRooms);
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      farewell = static_cast<Farewell>(event.data);
    }
  }
}

Crowd::Crowd(Address server, int size, const std::string& host)
    : lastAnswers(size),
      endpoint(Endpoint::Open({.address = *Address::Parse(host, 0), .mostPeers = size})) {
  for (int member = 0; member < size; ++member) members.push_back(*endpoint->Connect(server));
}

void Crowd::Poll() {
  const auto member = [&](Endpoint::Peer peer) {
    return std::ranges::find(members, peer) - members.begin();
  };
  endpoint->Poll({.connected = [&](Endpoint::Peer) { ++connected; },
                  .received =
                      [&](Endpoint::Peer peer, std::string_view packet) {
                        const auto op = static_cast<Op>(packet[0]);
                        if (op < Op::Event) lastAnswers[member(peer)] = packet;
                        membersLeft += op == Op::MemberLeft;
                      },
                  .disconnected = [&](Endpoint::Peer, Farewell) { ++ended; }});
}

void Crowd::Greet(int member) { Send(member, Greeting()); }

bool Crowd::AllAnswered(Op op) const {
  return std::ranges::all_of(lastAnswers, [&](const std::string& answer) {
    return !answer.empty() && answer[0] == static_cast<char>(op);
  });
}

Rascal::Rascal(Address server, const std::string& own, int connections) {
  const ENetAddress address{.host = Address::Parse(own, 0)->host, .port = 0};
  host = enet_host_create(&address, connections, 1, 0, 0);
  const ENetAddress to{.host = server.host, .port = server.port};
  for (int n = 0; n < connections; ++n) peers.push_back(enet_host_connect(host, &to, 1, 0));
}

Rascal::~Rascal() { enet_host_destroy(host); }

void Rascal::Poll() {
  for (ENetEvent event{}; enet_host_service(host, &event, 0) > 0;) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      ++connected;
      const std::string hello = Greeting();
      enet_peer_send(event.peer, 0,
                     enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      greeted += event.packet->data[0] == static_cast<enet_uint8>(Op::Hello);
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      farewell = static_cast<Farewell>(event.data);
      ++ended;
    }
  }
}

void Rascal::Send(int count, const std::function<std::string(int)>& command, std::size_t mostBytes,
                  int mostCommands) {
  for (ENetPeer* peer : peers) {
    if (peer->state == ENET_PEER_STATE_CONNECTED) {
      SendOn(*peer, count, command, mostBytes, mostCommands);
    }
  }
}

void Rascal::SendOn(ENetPeer& peer, int count, const std::function<std::string(int)>& command,
                    std::size_t mostBytes, int mostCommands) {
  ENetProtocolHeader header{};
  header.peerID = htons(peer.outgoingPeerID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME |
                        (peer.outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
  header.sentTime = htons(static_cast<std::uint16_t>(enet_time_get()));
  const std::string start(reinterpret_cast<const char*>(&header), sizeof header);
  std::string datagram = start;
  const auto send = [&] {
    const ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
    enet_socket_send(host->socket, &peer.address, &buffer, 1);
    datagram = start;
  };
  for (int n = 0, inDatagram = 0; n < count; ++n, ++inDatagram) {
    const std::string next = command(n);
    if (datagram.size() + next.size() > mostBytes || inDatagram == mostCommands) {
      send();
      inDatagram = 0;
    }
    datagram += next;
  }
  if (datagram.size() > start.size()) send();
}

namespace {

template <class Command>
std::string Bytes(const Command& command, std::string_view data) {
  return std::string(reinterpret_cast<const char*>(&command), sizeof command).append(data);
}

ENetProtocolCommandHeader CommandHeader(int command, std::uint16_t reliable) {
  return {.command = static_cast<enet_uint8>(command),
          .channelID = 0,
          .reliableSequenceNumber = htons(reliable)};
}

}  // namespace

std::string UnreliableCommand(std::uint16_t reliable, std::uint16_t unreliable,
                              std::string_view data) {
  const ENetProtocolSendUnreliable command{
      .header = CommandHeader(ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE, reliable),
      .unreliableSequenceNumber = htons(unreliable),
      .dataLength = htons(static_cast<std::uint16_t>(data.size()))};
  return Bytes(command, data);
}

std::string UnsequencedCommand(std::uint16_t group, std::string_view data) {
  const ENetProtocolSendUnsequenced command{
      .header = CommandHeader(
          int{ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED, 0),
      .unsequencedGroup = htons(group),
      .dataLength = htons(static_cast<std::uint16_t>(data.size()))};
  return Bytes(command, data);
}

std::string ReliableCommand(std::uint16_t reliable, std::string_view data) {
  const ENetProtocolSendReliable command{
      .header = CommandHeader(
          int{ENET_PROTOCOL_COMMAND_SEND_RELIABLE} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE,
          reliable),
      .dataLength = htons(static_cast<std::uint16_t>(data.size()))};
  return Bytes(command, data);
}

std::string PingCommand(std::uint16_t reliable) {
  const ENetProtocolPing command{.header = {.command = int{ENET_PROTOCOL_COMMAND_PING} |
                                                       ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE,
                                            .channelID = 0xFF,
                                            .reliableSequenceNumber = htons(reliable)}};
  return Bytes(command, {});
}

std::string FragmentCommand(std::uint16_t reliable, std::uint16_t start, int number, int count,
                            int total, std::string_view data, bool reliably) {
  const ENetProtocolSendFragment command{
      .header = CommandHeader(reliably ? int{ENET_PROTOCOL_COMMAND_SEND_FRAGMENT} |
                                             ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE
                                       : ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT,
                              reliable),
      .startSequenceNumber = htons(start),
      .dataLength = htons(static_cast<std::uint16_t>(data.size())),
      .fragmentCount = htonl(count),
      .fragmentNumber = htonl(number),
      .totalLength = htonl(total),
      .fragmentOffset = htonl(number * static_cast<int>(data.size()))};
  return Bytes(command, data);
}

}  // namespace wex::testing
