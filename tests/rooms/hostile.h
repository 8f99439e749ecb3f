#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/endpoint.h"
#include "platform/net/protocol.h"
#include "platform/net/table.h"

namespace wex::testing {

/// A bare UDP socket on an address of loopback, for what no honest peer would send.
class RawSocket {
 public:
  explicit RawSocket(const std::string& host = "127.0.0.1");
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  void SendTo(platform::Address to, std::string_view datagram) const;
  /// Sends each of these at once, as fast as the system takes them.
  void SendAll(platform::Address to, const std::vector<std::string>& datagrams) const;
  /// Reads what has come, and gives how many datagrams that was.
  int Drain() const;

 private:
  int socket;
};

/// The datagram with which a peer asks for a connection, from one that never goes on to answer.
std::string ConnectRequest(std::uint32_t connectId);

/// Enters a room and then sends an event of that size, larger than any packet may be. `Endpoint`
/// refuses to send one, so this speaks ENet itself.
class Giant {
 public:
  Giant(platform::Address server, std::size_t size);
  Giant(const Giant&) = delete;
  Giant& operator=(const Giant&) = delete;
  ~Giant();

  void Poll();

  std::optional<platform::Farewell> farewell;
  /// The server has answered what came after it.
  bool tolerated = false;

 private:
  std::size_t size;
  ENetHost* host;
};

/// Members of the server on one endpoint, who say what they are given and remember the answers.
class Crowd {
 public:
  Crowd(platform::Address server, int size, const std::string& host = "127.0.0.1");

  void Poll();
  void Send(int member, const std::string& packet) { endpoint->Send(members[member], packet); }
  /// Greets the server, and waits for nothing.
  void Greet(int member);
  /// Whether every member has been answered with this, as its last word.
  bool AllAnswered(platform::protocol::Op op) const;
  int Size() const { return static_cast<int>(members.size()); }

  std::vector<std::string> lastAnswers;
  int connected = 0;
  int ended = 0;
  /// Others who have left a member's room, as the server has told.
  int membersLeft = 0;
  std::unique_ptr<platform::Endpoint> endpoint;

 private:
  std::vector<platform::Endpoint::Peer> members;
};

/// A peer that greets over ENet and then speaks ENet's own commands itself, as ENet would take
/// them from anybody, where no peer of ours sends them.
class Rascal {
 public:
  explicit Rascal(platform::Address server, const std::string& host = "127.0.0.1",
                  int connections = 1);
  Rascal(const Rascal&) = delete;
  Rascal& operator=(const Rascal&) = delete;
  ~Rascal();

  void Poll();
  /// Each connection has been answered, or has ended.
  bool Greeted() const { return greeted + ended == std::ssize(peers); }
  int Connections() const { return static_cast<int>(peers.size()); }
  /// Sends `count` commands, made by `command` from their number, as many to a datagram of
  /// `mostBytes` as fit, but no more than ENet puts in one unless told, on each connection that is
  /// still up.
  void Send(int count, const std::function<std::string(int)>& command, std::size_t mostBytes = 1400,
            int mostCommands = ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS);

  /// The last.
  std::optional<platform::Farewell> farewell;
  int connected = 0;
  int greeted = 0;
  int ended = 0;

 private:
  void SendOn(ENetPeer& peer, int count, const std::function<std::string(int)>& command,
              std::size_t mostBytes, int mostCommands);

  ENetHost* host;
  std::vector<ENetPeer*> peers;
};

/// Commands on the one channel, with the number of the reliable command that they follow or are.
std::string UnreliableCommand(std::uint16_t reliable, std::uint16_t unreliable,
                              std::string_view data = {});
std::string UnsequencedCommand(std::uint16_t group, std::string_view data = {});
std::string ReliableCommand(std::uint16_t reliable, std::string_view data = {});
/// A PING, which ENet answers whatever its number.
std::string PingCommand(std::uint16_t reliable);
/// One of `count` fragments of a packet of `total` bytes, each as long as `data`.
std::string FragmentCommand(std::uint16_t reliable, std::uint16_t start, int number, int count,
                            int total, std::string_view data, bool reliably = true);

}  // namespace wex::testing
