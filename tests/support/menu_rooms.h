#pragma once

#include "support/menu_play.h"

namespace wex::testing {

/// Walks through the outdoor rooms, the school and the map, and stops at everything they show.
class MenuRooms : public MenuPlay {
 protected:
  /// Begins with a new player's first menu, and ends on the loading screen.
  void Walk(const std::string& language, const std::function<void(const std::string&)>& stop);
};

}  // namespace wex::testing
