#pragma once

// What an endpoint keeps beside ENet's host, for the endpoint's own files only. ENet trusts what
// comes: it keeps what any datagram asks it to keep, answers every stranger who asks for a place,
// and waits ever longer on a lossy line. The endpoint stands between: it reads each datagram first
// (endpoint_intake.cpp), keeps who holds ENet's places (endpoint_door.cpp), keeps what all peers
// may have ENet hold within a budget (endpoint_budget.cpp), and edits ENet's peers where ENet's own
// ways would stall a game (endpoint_peers.cpp).

#include <enet/enet.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/heap/heap.h"
#include "platform/net/datagram_reading.h"
#include "platform/net/endpoint.h"
#include "platform/net/token_bucket.h"

namespace platform {

// Too short to be a datagram of ENet's with these flags.
inline constexpr std::string_view kSearch = "\xff\xffWeX?";
inline constexpr std::string_view kAnswer = "\xff\xffWeX!";

inline ENetAddress ToENet(Address address) { return {address.host, address.port}; }
inline Address FromENet(ENetAddress address) { return {address.host, address.port}; }

inline void SendBare(const ENetHost& host, ENetAddress to, std::string_view datagram) {
  const ENetBuffer buffer{const_cast<char*>(datagram.data()), datagram.size()};
  enet_socket_send(host.socket, &to, &buffer, 1);
}

/// Answers that the endpoint is full, a second at most, and at once after a rest.
inline constexpr int kMostFullAnswersASecond = 256;

struct Endpoint::Host {
  /// ENet's hook for foreign datagrams is not told whose it is.
  static thread_local inline Host* polling = nullptr;

  /// What is on its way to one peer, and what ENet holds of what has come from it.
  struct Backlog {
    int packets = 0;
    std::size_t bytes = 0;
    /// Of all peers, with ENet's upkeep.
    std::size_t* total = nullptr;
    /// As last counted.
    std::size_t held = 0;
    /// The furthest of its commands that ENet has let in, on the connection that bore this id.
    std::uint16_t furthest = 0;
    std::uint32_t connectId = 0;
    /// What it cost when it was given up, until the program has been told.
    std::size_t costAtItsEnd = 0;

    std::size_t Cost() const;
  };

  ENetHost* enet = nullptr;
  Options options;
  std::vector<Address> answers;
  /// By peer. Each packet points to its backlog, so this must outlive `enet`.
  std::vector<Backlog> backlogs;
  std::size_t undeliveredBytes = 0;
  std::size_t heldBytes = 0;
  /// The heap gives back what a burst of held packets leaves free.
  FreeRoomAfterFalls freeRoom;
  /// Those whose end the program is yet to be told of. They are sent and given nothing more.
  std::map<Peer, Farewell> endings;
  /// What they cost, so that room is made without a walk through them.
  std::size_t endingBytes = 0;

  /// How much a peer is to blame when room must be made.
  struct Claim {
    bool holds = false;
    std::size_t cost = 0;
    Peer peer = 0;
    /// The lower number goes first of two that are otherwise alike.
    bool operator<(const Claim& other) const {
      return std::tie(holds, cost, other.peer) < std::tie(other.holds, other.cost, peer);
    }
  };
  /// A heap of peers by their claims, made when room is first needed in a poll. A flood can make
  /// many give way at once, and finding each by a walk through all would cost as much again.
  std::vector<Claim> ranking;
  bool rankingFresh = false;
  /// Who holds ENet's places, by address: walked when first asked in a poll and kept up since,
  /// for a walk through every peer for each request for a connection would cost a flood of them
  /// that much each (endpoint_door.cpp).
  struct Door {
    std::unordered_map<std::uint32_t, std::vector<Peer>> byHost;
    /// Free places, lowest first, as ENet takes them; those before `nextFree` are taken.
    std::vector<Peer> free;
    std::size_t nextFree = 0;
    /// A heap of addresses by how many connections they had half made.
    std::vector<std::pair<int, std::uint32_t>> crowding;
    bool fresh = false;
    /// Whether it has been walked again in this poll, to find a place.
    bool walkedAgain = false;
  };
  Door door;
  std::uint32_t lastBackOffCheck = 0;
  /// In this poll, by ENet.
  int datagramsRead = 0;
  /// Strangers who are told that the endpoint is full: each request would otherwise cost an
  /// answer, as many as a flood of them sends.
  TokenBucket fullAnswers{60 * kMostFullAnswersASecond, kMostFullAnswersASecond, 0};
  /// The packet that the program is being given, and whether it has been passed on itself.
  ENetPacket* receiving = nullptr;
  bool receivingPassed = false;

  std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }

  // What comes in (endpoint_intake.cpp).

  /// ENet's hook, which sees each datagram before ENet reads it: 1 when ENet is to pass over it.
  static int Intercept(ENetHost* enet, ENetEvent* event);
  bool IsFrom(const ENetPeer& peer, const Reading& reading) const;
  bool MayConnect(const Reading& reading);

  // Who holds ENet's places (endpoint_door.cpp).

  void WalkPeers();
  /// Whether ENet has a free place, as far as is known since the walk.
  bool HasPlace();
  /// A place for a caller whose address has this many connections half made, if need be by
  /// giving one up.
  bool FindPlace(int callersHalfOpen);
  /// Gives up a connection that is half made, of the address that has most of them, if that is
  /// more than the caller's address has.
  bool MakePlace(int callersHalfOpen);
  /// Notes that ENet is about to give the next free place to a caller from this address.
  void TakePlace(std::uint32_t host);
  void SayFull(const Reading& reading) const;
  bool SkipUnreadable(int& work) const;

  // What peers may have ENet hold (endpoint_budget.cpp).

  void End(Peer peer, Farewell why);
  Claim ClaimOf(Peer peer) const;
  void ForgetEnd(Peer peer);
  bool LetIn(Peer peer, const Reading& reading);
  std::uint16_t Ahead(Peer peer) const;
  void Recount(Peer peer);
  void RecountAll();
  void MakeRoom(std::size_t cost);
  bool Send(Peer peer, std::string_view packet, ENetPacket* own);

  // ENet's peers, edited (endpoint_peers.cpp).

  void SetTimeout(ENetPeer* peer) const;
  void AnswerAgain(ENetPeer& peer) const;
  void LimitBackOff();
  void TellEndings(const Handlers& handlers);
};

/// Datagrams and events that one poll takes at most, so that a flood cannot hold up the program.
inline constexpr int kMostWorkAPoll = 4096;

}  // namespace platform
