#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/address.h"

namespace wex::testing {

/// A bare UDP socket on an address of loopback, for what no honest peer would send.
class RawSocket {
 public:
  explicit RawSocket(const std::string& host = "127.0.0.1");
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  void SendTo(platform::Address to, std::string_view datagram) const;
  /// Reads what has come, and gives how many datagrams that was.
  int Drain() const;

 private:
  int socket;
};

/// The datagram with which a peer asks for a connection, from one that never goes on to answer.
std::string ConnectRequest(std::uint32_t connectId);

}  // namespace wex::testing
