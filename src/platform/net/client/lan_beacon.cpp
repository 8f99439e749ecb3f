/*
 * Sends or receives short UDP texts through one non-blocking socket, in a mode chosen at the
 * start. `FrameStep` drives both modes: a broadcaster sends its text along each route, a listener
 * hands what came in to `OnBeaconHeard`. A `socket` of -1 means not running, and changing mode
 * needs a `Stop` first.
 */
#include "platform/net/client/lan_beacon.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/net/address.h"
#include "settings.h"

namespace platform {
namespace {

constexpr int kMostBeaconsAFrame = 16;

/// Beacons of other programs, and of other versions, begin otherwise.
std::string Heading() { return std::string("WeX ") + settings::kVersion + "\n"; }

// `host` is in network byte order already, as `Listen` fills it straight from `s_addr`, so the
// port alone is converted.
sockaddr_in ToSocket(Address address) {
  return {.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {address.host}};
}

}  // namespace

LanBeacon::~LanBeacon() { Stop(); }

bool LanBeacon::StartListening() { return Start(false); }

bool LanBeacon::StartBroadcasting() { return Start(true); }

bool LanBeacon::Start(bool asBroadcaster) {
  if (IsRunning()) return false;
  broadcasting = asBroadcaster;
  // Makes the first frame step send: the counter falls to -1, which is not above zero.
  framesToNextBroadcast = 0;
  socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  // The port is shared, so that two games on one machine both hear.
  setsockopt(socket, SOL_SOCKET, broadcasting ? SO_BROADCAST : SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in own =
      ToSocket({0, broadcasting ? std::uint16_t{} : Config().network.beaconPort});
  if (bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0) return true;
  Warn("The LAN beacon cannot have its port.");
  Stop();
  return false;
}

void LanBeacon::Stop() {
  if (IsRunning()) close(std::exchange(socket, -1));
}

void LanBeacon::FrameStep() {
  if (IsRunning()) broadcasting ? Broadcast() : Listen();
}

std::string LanBeacon::PayloadFor(const Address& /*own*/) const { return broadcastData; }

void LanBeacon::Broadcast() {
  if (--framesToNextBroadcast > 0) return;
  // At 60 frames a second this is 30: 29 steps return above, and the 30th sends.
  framesToNextBroadcast = kFramesPerSecond / 2;
  const NetworkConfig& config = Config().network;
  for (const BroadcastRoute& route : BroadcastRoutes(config.beaconPort, config.loopbackOnly)) {
    const std::string beacon = Heading() + PayloadFor(route.own);
    const sockaddr_in to = ToSocket(route.to);
    sendto(socket, beacon.data(), beacon.size(), 0, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
  }
}

void LanBeacon::Listen() {
  // `OnBeaconHeard` may call `Stop`, so `IsRunning` is asked before each read.
  for (int heard = 0; heard < kMostBeaconsAFrame && IsRunning(); ++heard) {
    // A datagram longer than this, heading included, loses its tail.
    std::array<char, 256> buffer{};
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t size = recvfrom(socket, buffer.data(), buffer.size(), 0,
                                  reinterpret_cast<sockaddr*>(&from), &fromSize);
    // Also the usual way out, since an empty non-blocking socket gives -1.
    if (size < 0) return;
    const std::string beacon(buffer.data(), size);
    if (!beacon.starts_with(Heading())) continue;
    OnBeaconHeard(Address{from.sin_addr.s_addr}.HostText(), beacon.substr(Heading().size()));
  }
}

}  // namespace platform
