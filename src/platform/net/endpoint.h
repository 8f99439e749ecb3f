#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/net/address.h"
#include "platform/net/network_config.h"

namespace platform {

inline constexpr std::size_t kLargestPacket = 1200;

/// Milliseconds of real time, which is what the network goes by. It wraps, so only subtract.
std::uint32_t NetworkMilliseconds();

/// Why a connection has ended. It travels with the farewell.
enum class Farewell : std::uint32_t { TimedOut, Closed, Full, WrongVersion, BadPacket };

/// One UDP socket, with reliable and ordered connections to its peers. Nothing in it blocks.
class Endpoint {
 public:
  /// A place in the endpoint's table of peers, free for another once its connection has ended.
  using Peer = int;

  struct Options {
    Address address;  ///< port 0 takes a free one
    /// Whether others may connect, and searches are answered.
    bool listens = false;
    int mostPeers = 1;
    int mostPeersPerAddress = 64;
    /// A peer that has been silent for this long is given up.
    std::uint32_t timeoutMilliseconds = NetworkConfig().timeoutMilliseconds;
    /// Datagrams that one poll reads, roughly: each costs a little, but a flood brings them faster
    /// than any can be read. ENet reads up to 256 in one go, so a poll may read that many more.
    int mostDatagramsAPoll = 1024;
  };

  struct Handlers {
    std::function<void(Peer)> connected;
    /// The bytes are valid during the call.
    std::function<void(Peer, std::string_view)> received;
    /// Also when `Connect` has failed, but not after `Drop`.
    std::function<void(Peer, Farewell)> disconnected;
    /// A listener has answered `Search`.
    std::function<void(Address)> found;
  };

  /// None when the address cannot be had.
  static std::unique_ptr<Endpoint> Open(const Options& options);
  /// Bids every peer farewell, once.
  ~Endpoint();

  Address LocalAddress() const;
  Address AddressOf(Peer peer) const;
  /// Whether any connection is still up, or being made or ended.
  bool Busy() const;

  /// Asks whether anybody listens at an address, which may be a broadcast address.
  void Search(Address where);
  std::optional<Peer> Connect(Address where);
  /// False when the packet is too large or the peer is not connected or is too far behind: 4,096
  /// packets, 256 kB, or the furthest of all when all together have 24 MB on their way. The next
  /// `Poll` gives such a one up, and also the furthest that had to make room for this packet.
  bool Send(Peer peer, std::string_view packet);
  /// For a relay, during `received`: sends the packet that is being received on to a peer, with its
  /// byte at `at` set to `byte` first (for each peer the same). Does what `Send` does, but the
  /// first peer that it goes to takes the packet itself rather than a copy.
  bool PassOn(Peer peer, std::size_t at, char byte);
  /// Ends a connection at once.
  void Drop(Peer peer, Farewell reason);
  /// Ends every connection, each when all that was sent on it has arrived.
  void Close();
  /// For requests from now on: an address that has so many peers is told that the endpoint is full.
  void LimitPeersPerAddress(int most);

  /// Handles what has come in, and sends what is waiting. It reads on past datagrams that are not
  /// ENet's, but does only so much at a time: true when it stopped there, and more may be waiting.
  bool Poll(const Handlers& handlers);
  void Flush();
  /// For a program with nothing else to do: returns when a datagram is there, or after that time.
  void Wait(std::uint32_t milliseconds);

 private:
  struct Host;
  explicit Endpoint(std::unique_ptr<Host> host);
  std::unique_ptr<Host> host;
};

}  // namespace platform
