#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

struct Address;

/// Broadcasts a short text on the LAN twice a second, out of every interface, or listens for one.
/// A game derives from it to hear the texts (`OnBeaconHeard`) and to say its own (`PayloadFor`).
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
  /// What goes out of the interface that has the address `own`: `broadcastData`, unless a
  /// subclass says otherwise.
  virtual std::string PayloadFor(const Address& own) const;

 private:
  bool Start(bool asBroadcaster);
  void Broadcast();
  void Listen();

  int socket = -1;
  bool broadcasting = false;
  int framesToNextBroadcast = 0;
};

}  // namespace platform
