#include <array>

#include "platform/physics/physics.h"
#include "scenes/playfield/playfield.h"

namespace wex {

void SetUpCollisions() {
  using enum platform::Interaction;
  struct Row {
    const char* layer;
    platform::Interaction withPlayer, withEnemies, withFriendly;
  };
  // Zombies must reach the centre of each cell of their routes, so they cannot block each other.
  // clang-format off
  constexpr std::array<Row, 8> kTable{{
      {"Buildings", Block,  Block,  Ignore},
      {"Trees",     Block,  Touch,  Ignore},
      {"Wall",      Block,  Ignore, Ignore},
      {"Bonus",     Touch,  Touch,  Ignore},
      {"Eagle",     Ignore, Touch,  Ignore},
      {"Player",    Ignore, Touch,  Ignore},
      {"Enemies",   Touch,  Touch,  Touch},
      {"FSZ",       Ignore, Touch,  Ignore},
  }};
  // clang-format on
  for (const Row& row : kTable) {
    platform::SetInteraction(row.layer, "Player", row.withPlayer);
    platform::SetInteraction(row.layer, "Enemies", row.withEnemies);
    platform::SetInteraction(row.layer, "FSZ", row.withFriendly);
  }
}

}  // namespace wex
