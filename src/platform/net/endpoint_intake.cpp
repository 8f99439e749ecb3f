// What comes in, before ENet reads it. It guards against strangers who would take ENet's places
// (an address that asks for many connections and never answers is not even answered, and one for
// which there is no place is told so), against datagrams that would make ENet keep too much, and
// against datagrams that ENet cannot read, at which it would stop reading as though the socket
// held no more.

#include <sys/socket.h>

#include "platform/net/endpoint_host.h"

namespace platform {
namespace {

/// Connections that one address may have half made at a time.
constexpr int kMostHalfOpenPerAddress = 16;

}  // namespace

int Endpoint::Host::Intercept(ENetHost* enet, ENetEvent* /*event*/) {
  Host& self = *polling;
  ++self.datagramsRead;
  const std::string_view datagram(reinterpret_cast<const char*>(enet->receivedData),
                                  enet->receivedDataLength);
  if (datagram == kSearch || datagram == kAnswer) {
    if (datagram == kSearch && self.options.listens) {
      SendBare(*enet, enet->receivedAddress, kAnswer);
    } else if (datagram == kAnswer && !self.options.listens) {
      self.answers.push_back(FromENet(enet->receivedAddress));
    }
    return 1;
  }
  const std::optional<Reading> reading = ReadDatagram(datagram, {enet->peers, enet->peerCount});
  if (!reading) return 0;
  if (reading->crowded && reading->peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) return 1;
  if (reading->peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
    return reading->connectId && !self.MayConnect(*reading) ? 1 : 0;
  }
  if (reading->peer >= enet->peerCount) return 0;
  ENetPeer& peer = enet->peers[reading->peer];
  if (!self.IsFrom(peer, *reading)) return 0;
  if (self.endings.contains(reading->peer)) return 1;
  const bool connected =
      peer.state == ENET_PEER_STATE_CONNECTED || peer.state == ENET_PEER_STATE_DISCONNECT_LATER;
  if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) self.AnswerAgain(peer);
  if (reading->largestPacket > kLargestPacket || reading->foreign) {
    if (connected) self.End(reading->peer, Farewell::BadPacket);
    return 1;
  }
  return self.LetIn(reading->peer, *reading) ? 0 : 1;
}

/// As ENet tells its peers' datagrams from strays.
bool Endpoint::Host::IsFrom(const ENetPeer& peer, const Reading& reading) const {
  const ENetAddress& from = enet->receivedAddress;
  return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE &&
         peer.address.host == from.host && peer.address.port == from.port &&
         (peer.outgoingPeerID >= ENET_PROTOCOL_MAXIMUM_PEER_ID ||
          reading.session == peer.incomingSessionID);
}

/// A request from an address that already has a few connections half made is not even
/// answered. One that is asked again is answered again. One for which ENet has no place, even once
/// a connection that is half made is given up to make one, or that has none for its address, is
/// told that the endpoint is full, where ENet would say nothing; but only so many a second.
bool Endpoint::Host::MayConnect(const Reading& reading) {
  if (!options.listens) return false;
  if (!door.fresh) WalkPeers();
  const ENetAddress& from = enet->receivedAddress;
  int halfOpen = 0;
  int fromThere = 0;
  if (const auto there = door.byHost.find(from.host); there != door.byHost.end()) {
    for (const Peer at : there->second) {
      ENetPeer& peer = Peers()[at];
      // Some may have gone since the walk.
      if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_CONNECTING ||
          peer.address.host != from.host) {
        continue;
      }
      if (peer.address.port == from.port && peer.connectID == *reading.connectId) {
        if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) AnswerAgain(peer);
        return true;
      }
      ++fromThere;
      halfOpen += peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
    }
  }
  if (halfOpen >= kMostHalfOpenPerAddress) return false;
  if (fromThere < options.mostPeersPerAddress && FindPlace(halfOpen)) {
    TakePlace(from.host);
    return true;
  }
  if (fullAnswers.Admit(NetworkMilliseconds())) SayFull(reading);
  return false;
}

/// ENet's farewell to a peer that is still asking for its connection.
void Endpoint::Host::SayFull(const Reading& reading) const {
  struct [[gnu::packed]] {
    std::uint16_t peer;
    ENetProtocolDisconnect disconnect;
  } farewell{};
  farewell.peer = ENET_HOST_TO_NET_16(reading.callerPeer);
  farewell.disconnect.header.command =
      int{ENET_PROTOCOL_COMMAND_DISCONNECT} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
  farewell.disconnect.header.channelID = 0xFF;
  farewell.disconnect.data = ENET_HOST_TO_NET_32(static_cast<std::uint32_t>(Farewell::Full));
  SendBare(*enet, enet->receivedAddress,
           {reinterpret_cast<const char*>(&farewell), sizeof farewell});
}

/// Passes over the datagrams that ENet cannot read, an empty one or one longer than it takes.
/// False when the socket holds no more, or the poll has done its share.
bool Endpoint::Host::SkipUnreadable(int& work) const {
  for (; work < kMostWorkAPoll; ++work) {
    char byte = 0;
    const ssize_t size =
        recv(enet->socket, &byte, sizeof byte, MSG_PEEK | MSG_DONTWAIT | MSG_TRUNC);
    if (size < 0) return false;
    if (size > 0 && size <= ssize_t{ENET_PROTOCOL_MAXIMUM_MTU}) return true;
    recv(enet->socket, &byte, sizeof byte, MSG_DONTWAIT);
  }
  return false;
}

}  // namespace platform
