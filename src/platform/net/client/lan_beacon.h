#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

/// Broadcasts a short text on the LAN twice a second, or listens for one. To be extended.
class LanBeacon : public Component {
 public:
  ~LanBeacon() override;

  std::string broadcastData;

  /// Either is refused while it is running, and when there is no socket to be had.
  bool StartListening();
  bool StartBroadcasting();
  void Stop();
  bool IsRunning() const { return socket >= 0; }
  bool IsBroadcasting() const { return IsRunning() && broadcasting; }

  void FrameStep() final;

 protected:
  virtual void OnBeaconHeard(const std::string& /*fromAddress*/, const std::string& /*data*/) {}

 private:
  bool Start(bool asBroadcaster);
  void Broadcast();
  void Listen();

  int socket = -1;
  bool broadcasting = false;
  int framesToNextBroadcast = 0;
};

}  // namespace platform
