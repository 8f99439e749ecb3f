#pragma once

#include <functional>
#include <string>

#include "support/menu_play.h"

namespace wex::testing {

/// Walks through the workshop, the junk shop and the parlour, and opens every dialog in them.
class IndoorRooms : public MenuPlay {
 protected:
  /// Called with the name of what is on the screen, and the buttons that belong to it.
  using Stop = std::function<void(const std::string& name, Names buttons)>;

  /// Begins and ends on the main screen, as a player who has come some way.
  void Walk(const std::string& language, const Stop& stop);

 private:
  void WalkWorkshop(const Stop& stop);
  void WalkProfileSettings(const Stop& stop);
  void WalkJunkShop(const Stop& stop);
  void WalkParlour(const Stop& stop);
};

}  // namespace wex::testing
