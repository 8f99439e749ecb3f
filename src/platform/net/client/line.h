#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/endpoint.h"
#include "platform/net/table.h"

namespace platform {

/// What carries a `LinkManager`'s messages to other devices: a socket of its own, or the relay.
class Line {
 public:
  struct Happening {
    enum class Kind { Linked, Message, Unlinked };
    Kind kind = Kind::Message;
    int peer = 0;
    std::string address;
    Table message;
    Farewell farewell = Farewell::Closed;
  };

  virtual ~Line() = default;
  virtual std::vector<Happening> Poll() = 0;
  virtual bool Send(int peer, const Table& message) = 0;
  virtual void Drop(int peer) = 0;
};

/// Admits that many devices, and tells any more that it is full. None when the port is taken.
std::unique_ptr<Line> ListenOnLan(int guests);
std::unique_ptr<Line> CallOnLan(const std::string& hostName);

}  // namespace platform
