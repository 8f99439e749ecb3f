/*
 * Parses and prints addresses, lists the machine's interfaces and their broadcast routes, and
 * resolves names in the background. Hosts stay in network byte order throughout, so they pass
 * between socket structures and `Address` unchanged. `NameLookUp` settles numeric addresses and
 * malformed input in its constructor, and leaves only real names to a detached thread. That thread
 * and the object share an `Answer`, whose `done` flag guards the other fields.
 */
#include "platform/net/address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <array>
#include <atomic>
#include <charconv>
#include <thread>

namespace platform {
namespace {

constexpr std::uint32_t kLoopbackBroadcast = 0x7fffffff;

std::uint32_t HostOf(const sockaddr* address) {
  return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
}

std::string TextOf(int family, const void* host) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(family, host, text.data(), text.size());
  return text.data();
}

bool IsOfFamily(int family, const std::string& text) {
  in6_addr parsed{};
  // `inet_pton` stops at a NUL, so text with one inside would otherwise pass on its first part
  // alone. The IPv6 buffer is large enough for an IPv4 result too.
  return text.find('\0') == std::string::npos && inet_pton(family, text.c_str(), &parsed) == 1;
}

template <class Visit>
void ForEachInterface(Visit visit) {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return;
  for (const ifaddrs* each = all; each; each = each->ifa_next) {
    // `getifaddrs` may list an interface without an address, so visitors can rely on `ifa_addr`
    // being set. The list is freed after the visits, so they must copy what they keep.
    if (each->ifa_addr && (each->ifa_flags & IFF_RUNNING)) visit(*each);
  }
  freeifaddrs(all);
}

}  // namespace

std::optional<Address> Address::Parse(const std::string& text, std::uint16_t port) {
  if (text == "localhost") return Loopback(port);
  if (!IsIpV4Address(text)) return std::nullopt;
  // `inet_addr` returns the same value for an error and for 255.255.255.255. As the text has
  // already been checked, that value can only mean the address here.
  return Address{inet_addr(text.c_str()), port};
}

Address Address::Loopback(std::uint16_t port) { return {htonl(INADDR_LOOPBACK), port}; }

std::string Address::HostText() const { return TextOf(AF_INET, &host); }

std::string Address::Text() const { return HostText() + ":" + std::to_string(port); }

bool IsIpV4Address(const std::string& text) { return IsOfFamily(AF_INET, text); }

bool IsIpAddress(const std::string& text) {
  return IsIpV4Address(text) || IsOfFamily(AF_INET6, text);
}

std::vector<std::string> InterfaceAddresses() {
  std::vector<std::string> outer;
  std::vector<std::string> loopback;
  ForEachInterface([&](const ifaddrs& each) {
    auto& list = each.ifa_flags & IFF_LOOPBACK ? loopback : outer;
    if (each.ifa_addr->sa_family == AF_INET) {
      list.push_back(Address{HostOf(each.ifa_addr)}.HostText());
    } else if (each.ifa_addr->sa_family == AF_INET6) {
      list.push_back(TextOf(AF_INET6, &reinterpret_cast<sockaddr_in6*>(each.ifa_addr)->sin6_addr));
    }
  });
  outer.insert(outer.end(), loopback.begin(), loopback.end());
  return outer;
}

std::vector<BroadcastRoute> BroadcastRoutes(std::uint16_t port, bool loopbackOnly) {
  std::vector<BroadcastRoute> routes{{{htonl(kLoopbackBroadcast), port}, Address::Loopback(0)}};
  if (loopbackOnly) return routes;
  ForEachInterface([&](const ifaddrs& each) {
    if (each.ifa_addr->sa_family != AF_INET || !(each.ifa_flags & IFF_BROADCAST)) return;
    // From the mask, since an interface need not have been given a broadcast address.
    const std::uint32_t own = HostOf(each.ifa_addr);
    routes.push_back({{own | ~HostOf(each.ifa_netmask), port}, {own}});
  });
  return routes;
}

std::vector<Address> BroadcastAddresses(std::uint16_t port, bool loopbackOnly) {
  std::vector<Address> addresses;
  for (const BroadcastRoute& route : BroadcastRoutes(port, loopbackOnly)) {
    addresses.push_back(route.to);
  }
  return addresses;
}

// Until `done` is true, the other fields belong to whoever is filling them in; after that they no
// longer change.
struct NameLookUp::Answer {
  std::optional<Address> address;
  std::string error;
  std::atomic<bool> done = false;
};

NameLookUp::NameLookUp(const std::string& name, std::uint16_t defaultPort)
    : answer(std::make_shared<Answer>()) {
  // The transport speaks IPv4 only, and the first two groups must not pass for a name and a port.
  if (IsOfFamily(AF_INET6, name)) {
    // Finishes with neither an address nor an error, which to the caller looks like an unknown
    // name.
    answer->done = true;
    return;
  }
  const std::size_t colon = name.find(':');
  const std::string host = name.substr(0, colon);
  std::uint16_t port = defaultPort;
  if (colon != std::string::npos) {
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + colon + 1, end, port);
    // `from_chars` refuses an empty port and one above 65535, the `stop` test refuses trailing
    // characters as in "80x", and 0 is refused separately.
    if (error != std::errc{} || stop != end || port == 0) {
      answer->error = "the port of \"" + name + "\" is not a number from 1 to 65535";
      answer->done = true;
      return;
    }
  }

  answer->address = Address::Parse(host, port);
  // Numeric addresses and "localhost" are done at once and start no thread.
  answer->done = answer->address.has_value();
  if (answer->done) return;
  // The thread holds its own share of the answer and copies of host and port, so the `NameLookUp`
  // may be destroyed while `getaddrinfo` still blocks.
  std::thread([answer = answer, host, port] {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) == 0) {
      // Takes the first address found and ignores the rest.
      answer->address = Address{HostOf(found->ai_addr), port};
      freeaddrinfo(found);
    }
    // Must come last: storing the atomic flag publishes the address to a caller that sees `done`.
    // It is set on failure too, or the caller would wait forever.
    answer->done = true;
  }).detach();
}

bool NameLookUp::Done() const { return answer->done; }

std::string NameLookUp::Error() const { return Done() ? answer->error : std::string(); }

std::optional<Address> NameLookUp::Result() const {
  // Tests `done` before touching the address, which the thread may still be writing.
  return Done() ? answer->address : std::nullopt;
}

}  // namespace platform
