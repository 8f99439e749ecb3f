#pragma once

#include <map>
#include <random>

#include "platform/net/network_config.h"
#include "rooms/room_server.h"

namespace wex::testing {

/// How long the tests' lines wait for a silent peer, where a test is not about losing one: longer
/// than any wait of theirs, so that a busy machine's stalls never pass for a lost peer.
constexpr std::uint32_t kPatientMilliseconds = 120'000;

/// A port of this machine that nobody has.
std::uint16_t FreePort();
/// Loopback only, on free ports.
platform::NetworkConfig PrivateNetwork();
/// The real server on loopback, in this process: somebody has to `Poll` it.
std::unique_ptr<RoomServer> StartRoomServer(std::uint16_t port, RoomServer::Options options = {});

/// The packet with a few bytes changed, added or cut off.
std::string MutatedPacket(std::string packet, std::mt19937& chance);

/// Passes datagrams between its callers and one port of loopback, and loses a share of them.
class LossyProxy {
 public:
  LossyProxy(std::uint16_t targetPort, double loss);
  ~LossyProxy();
  LossyProxy(const LossyProxy&) = delete;
  LossyProxy& operator=(const LossyProxy&) = delete;

  std::uint16_t Port() const;
  void Poll();
  /// Sends a datagram of its own to each caller, as if it came from the target: what anybody who
  /// can see a caller's address can do.
  void SendToCallers(std::string_view datagram);

  double loss;

 private:
  void Forward(int socket, std::uint16_t port, std::string_view datagram);

  std::uint16_t targetPort;
  int front;
  /// A socket towards the target for each caller, by the caller's port.
  std::map<std::uint16_t, int> backs;
  std::mt19937 chance{1};
};

}  // namespace wex::testing
