#include "multiplayer/lan_discovery.h"

#include <algorithm>

#include "platform/net/address.h"
#include "platform/net/client/network.h"

namespace wex {
namespace {

std::string OwnAddress() {
  const std::vector<std::string> addresses = platform::DeviceAddresses();
  const auto first = std::ranges::find_if(addresses, platform::IsIpV4Address);
  if (first != addresses.end()) return *first;
  return addresses.empty() ? "localhost" : addresses.back();
}

}  // namespace

void LANDiscovery::OnStarted() {
  // One that was added in order to host is broadcasting already.
  if (!IsRunning()) SetServer(false);
}

void LANDiscovery::SetServer(bool server) {
  Stop();
  if (server) {
    Data = OwnAddress();
    StartBroadcasting();
  } else {
    StartListening();
  }
}

void LANDiscovery::OnBeaconHeard(const std::string& fromAddress, const std::string& data) {
  FromAddress = fromAddress;
  Data = data;
  // A beacon that names another device would send whoever follows it there.
  if (data != fromAddress) return;
  hostHeardInFrame = platform::FrameCount();
  broadcastReceived.Raise(fromAddress, Server());
}

bool LANDiscovery::HostFellSilent() const {
  return IsRunning() && !Server() && platform::FrameCount() - hostHeardInFrame > kSilentFrames;
}

std::string LANDiscovery::PayloadFor(const platform::Address& own) const { return own.HostText(); }

}  // namespace wex
