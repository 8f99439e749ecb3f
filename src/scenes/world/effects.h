#pragma once

#include "services/vocabulary.h"

namespace wex {

// What flies where a zombie strikes a building, for as long as the object lives.
Template DustTemplate();
Template DirtTemplate();

/// Puffs under a walking figure, to be added as a child at its feet. The particle system is on the
/// object itself, as it is for all three smokes.
Template WalkingDustTemplate();

// These two remove themselves.
Template PoofOfSmokeTemplate();
Template PurpleSmokeTemplate();
/// One puff that hides the player; whoever made it removes it once its particles have died out.
Template OrangeSmokeTemplate();

/// The floating text for scores and countdowns.
Template RisingTextTemplate();
/// The floating text for kill sprees. Each hides the one before it.
Template SpreeTextTemplate();
/// A floating text that shows a broken heart in place of its words.
Template BrokenHeartTemplate();

}  // namespace wex
