#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An IPv4 address and a port.
struct Address {
  std::uint32_t host = 0;  ///< in the network's byte order; 0 is every interface
  std::uint16_t port = 0;

  /// From "192.168.1.2" or "localhost"; it never asks a name server.
  static std::optional<Address> Parse(const std::string& text, std::uint16_t port);
  static Address Loopback(std::uint16_t port);
  std::string HostText() const;
  /// "host:port"
  std::string Text() const;
};

bool IsIpV4Address(const std::string& text);
/// Of either version.
bool IsIpAddress(const std::string& text);

/// The addresses of the interfaces that are up, loopback last.
std::vector<std::string> InterfaceAddresses();
/// A broadcast address, and the address of the interface that it leaves by.
struct BroadcastRoute {
  Address to;
  Address own;
};

/// One for each interface that has one, and one that reaches all of this machine.
std::vector<BroadcastRoute> BroadcastRoutes(std::uint16_t port, bool loopbackOnly);
/// Where those go.
std::vector<Address> BroadcastAddresses(std::uint16_t port, bool loopbackOnly);

/// Finds the address of "name" or "name:port" without holding up its caller.
class NameLookUp {
 public:
  NameLookUp(const std::string& name, std::uint16_t defaultPort);

  bool Done() const;
  /// None until it is done, and when the name is unknown.
  std::optional<Address> Result() const;
  /// Why the name was not even looked up, when it was not.
  std::string Error() const;

 private:
  struct Answer;
  std::shared_ptr<Answer> answer;
};

}  // namespace platform
