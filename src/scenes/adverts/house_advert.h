#pragma once

namespace wex {

/// Makes the run's adverts the game's own one, for the junk shop: it counts down, and can be
/// skipped.
void UseHouseAdverts();

}  // namespace wex
