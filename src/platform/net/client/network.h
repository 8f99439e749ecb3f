#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/endpoint.h"

namespace platform {

/// This device's addresses as text, loopback last.
std::vector<std::string> DeviceAddresses();

/// An endpoint of this run: one that listens on `port`, or with no peers to admit, a caller's.
std::unique_ptr<Endpoint> OpenEndpoint(std::uint16_t port = 0, int peersToAdmit = 0);
/// Takes over an endpoint that is no longer wanted, and sees its last packets delivered.
void Retire(std::unique_ptr<Endpoint> endpoint);

}  // namespace platform
