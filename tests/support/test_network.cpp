#include "support/test_network.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>

#include "platform/log.h"
#include "settings.h"

namespace wex::testing {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket() {
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const sockaddr_in own = Loopback(0);
  if (bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
    throw platform::Failure("there is no loopback");
  }
  return socket;
}

std::uint16_t PortOf(int socket) {
  sockaddr_in own{};
  socklen_t size = sizeof own;
  getsockname(socket, reinterpret_cast<sockaddr*>(&own), &size);
  return ntohs(own.sin_port);
}

void ReceiveAll(int socket, const std::function<void(std::uint16_t, std::string_view)>& take) {
  for (std::array<char, 4096> buffer{};;) {
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t size = recvfrom(socket, buffer.data(), buffer.size(), 0,
                                  reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (size < 0) return;
    take(ntohs(from.sin_port), {buffer.data(), static_cast<std::size_t>(size)});
  }
}

}  // namespace

std::uint16_t FreePort() {
  // Below the range that the system hands out to sockets bound to port 0, which tests in other
  // processes open by the thousand: one of those could take the port before its user binds it.
  constexpr std::uint16_t kLowest = 20000;
  constexpr std::uint16_t kSpan = 12000;
  // The port is bound later, by whoever is given it, and perhaps in another process. Until then a
  // TCP socket on the same number holds it, which no UDP socket minds and which makes every other
  // caller of this, in any process, draw again. The last few dozen stay held, long after the test
  // that asked for them has bound them all.
  constexpr std::size_t kHeld = 64;
  static std::deque<int> held;
  static std::mt19937 chance{std::random_device{}()};
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const auto port = static_cast<std::uint16_t>(kLowest + chance() % kSpan);
    const sockaddr_in own = Loopback(port);
    const auto* address = reinterpret_cast<const sockaddr*>(&own);
    const int claim = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(claim, address, sizeof own) != 0) {
      close(claim);
      continue;
    }
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool free = bind(probe, address, sizeof own) == 0;
    close(probe);
    if (!free) {
      close(claim);
      continue;
    }
    held.push_back(claim);
    if (held.size() > kHeld) {
      close(held.front());
      held.pop_front();
    }
    return port;
  }
  throw platform::Failure("no port is free");
}

platform::NetworkConfig PrivateNetwork() {
  return {.roomPort = FreePort(), .linkPort = FreePort(), .beaconPort = FreePort()};
}

std::unique_ptr<RoomServer> StartRoomServer(std::uint16_t port, RoomServer::Options options) {
  options.address = platform::Address::Loopback(port);
  options.appId = settings::kRoomAppId;
  options.version = settings::kVersion;
  auto server = RoomServer::Start(std::move(options));
  if (!server) throw platform::Failure("the room server's port is taken");
  return server;
}

std::string MutatedPacket(std::string packet, std::mt19937& chance) {
  for (unsigned changes = 1 + chance() % 3; changes > 0 && !packet.empty(); --changes) {
    const std::size_t at = chance() % packet.size();
    const auto byte = static_cast<char>(chance());
    const unsigned kind = chance() % 6;
    if (kind == 0) {
      packet.resize(at);
    } else if (kind == 1) {
      packet.insert(at, 1 + chance() % 8, byte);
    } else {
      packet[at] = byte;
    }
  }
  return packet;
}

LossyProxy::LossyProxy(std::uint16_t targetPort, double loss)
    : loss(loss), targetPort(targetPort), front(OpenSocket()) {}

LossyProxy::~LossyProxy() {
  close(front);
  for (const auto& [caller, back] : backs) close(back);
}

std::uint16_t LossyProxy::Port() const { return PortOf(front); }

void LossyProxy::Poll() {
  ReceiveAll(front, [&](std::uint16_t caller, std::string_view datagram) {
    if (!backs.contains(caller)) backs[caller] = OpenSocket();
    Forward(backs[caller], targetPort, datagram);
  });
  for (const auto& back : backs) {
    ReceiveAll(back.second, [&](std::uint16_t, std::string_view datagram) {
      Forward(front, back.first, datagram);
    });
  }
}

void LossyProxy::SendToCallers(std::string_view datagram) {
  for (const auto& back : backs) {
    const sockaddr_in to = Loopback(back.first);
    sendto(front, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
  }
}

void LossyProxy::Forward(int socket, std::uint16_t port, std::string_view datagram) {
  if (std::bernoulli_distribution(loss)(chance)) return;
  const sockaddr_in to = Loopback(port);
  sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
         sizeof to);
}

}  // namespace wex::testing
