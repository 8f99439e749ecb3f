#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/net/client/lan_beacon.h"
#include "platform/scene/event.h"

namespace wex {

/// Listens for a host on the LAN, or announces this device's address as one.
class LANDiscovery : public platform::LanBeacon {
 public:
  /// Raised with a beacon's payload, and whether this device is broadcasting.
  using OnBroadcastReceived = platform::Event<const std::string&, bool>;

  OnBroadcastReceived broadcastReceived;
  /// The sender of the last beacon.
  std::string FromAddress;
  /// Its payload, or else this device's own.
  std::string Data;

  /// It has no screen of its own to put away.
  void OnCreated() override {}
  void OnStarted() override;

  bool Server() const { return IsBroadcasting(); }
  /// Broadcasts, or with false listens.
  void SetServer(bool server);
  static bool IsActiveServer() { return false; }

  /// Raises `broadcastReceived` only for a beacon that names the address it came from.
  void OnBeaconHeard(const std::string& fromAddress, const std::string& data) override;
  /// While it listens: no such beacon has come for a few of its periods, so the host that sent
  /// the last one has stopped offering.
  bool HostFellSilent() const;

 protected:
  /// Each interface's own address, so that whoever reads the payload finds this device.
  std::string PayloadFor(const platform::Address& own) const override;

 private:
  /// Four beacons' worth.
  static constexpr std::int64_t kSilentFrames = 2 * platform::kFramesPerSecond;

  std::int64_t hostHeardInFrame = 0;
};

}  // namespace wex
