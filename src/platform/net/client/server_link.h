#pragma once

#include <deque>
#include <string>

#include "platform/net/endpoint.h"

namespace platform {

/// Looks for the room server until it has found it, and then is the connection to it.
class ServerLink {
 public:
  struct Arrival {
    enum class Kind { Connected, Packet, Disconnected };
    Kind kind = Kind::Packet;
    std::string packet;
    Farewell farewell = Farewell::Closed;
  };

  /// With an empty name it searches this machine, and then the LAN.
  explicit ServerLink(std::string serverName);
  ~ServerLink();

  /// Empty until the server is found.
  const std::string& ServerAddress() const { return serverAddress; }
  /// The server has said that it has no place, and has not let it in since.
  bool ServerFull() const { return full; }
  bool Send(std::string_view packet);
  void Flush();
  /// The next thing that has happened, if any.
  std::optional<Arrival> Receive();

 private:
  void KeepLooking();
  void Connect(Address address);

  std::string serverName;
  std::string serverAddress;
  std::unique_ptr<Endpoint> endpoint;
  std::optional<NameLookUp> lookUp;
  std::optional<Endpoint::Peer> server;
  bool connected = false;
  bool full = false;
  int searches = 0;
  std::uint32_t lastSearch = 0;
  std::deque<Arrival> arrivals;
};

}  // namespace platform
