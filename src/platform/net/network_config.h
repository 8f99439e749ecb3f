#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Where a run looks for others. As it stands it keeps to this machine and to ports that nobody
/// else has, which suits tests; the desktop takes `ForPlay`.
struct NetworkConfig {
  /// "name" or "name:port". When empty, the server is looked for on this machine and then the LAN.
  std::string roomServer;
  std::uint16_t roomPort = 0;
  std::uint16_t linkPort = 0;
  std::uint16_t beaconPort = 0;
  bool loopbackOnly = true;
  std::uint32_t timeoutMilliseconds = 6000;
  /// A server that has not answered the game's greeting by then is given up, and tried again.
  std::uint32_t greetingMilliseconds = 10'000;

  static NetworkConfig ForPlay();
};

}  // namespace platform
