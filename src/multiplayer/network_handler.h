#pragma once

#include "services/vocabulary.h"

namespace wex {

struct GameInfo;

/// Stands on the session's object, and joins it to the lobby's link.
class NetworkHandler : public platform::Component {
 public:
  void SendStatusUpdate(const GameInfo& status);
  void AddZombie(bool super);
};

}  // namespace wex
