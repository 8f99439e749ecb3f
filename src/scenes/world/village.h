#pragma once

#include "services/vocabulary.h"

namespace wex {

class InitialiseGame;

/// The sorting order, on the layer "Default", of all that stands in the village. Rubble sinks to 1.
inline constexpr int kStandingOrder = 10;
/// Free ground on every level.
inline constexpr Vec2 kPlayerStart{-1.8f, -5.25f};

/// Creates "Background", "Grid", "Waves", the leaves and the trees' sound, and gives `camera` the
/// builder. The caller sets its `gameEngine`, `tobin`, `tobinHalloween` and `whiteJoystickBase`.
InitialiseGame& AddVillage(SceneObject& camera);

Template HouseTemplate();
Template ChurchTemplate();
Template WellTemplate();
Template WallTemplate();
Template GreenTreeTemplate();
Template OrangeTreeTemplate();
Template HalloweenTreeTemplate();

}  // namespace wex
