#pragma once

#include "services/vocabulary.h"

namespace wex {

/// Says which physics layers block, touch or ignore each other.
void SetUpCollisions();

/// A pooled zombie. It is built switched off.
Template ZombieTemplate();

/// Creates "ZombieManager", the spawner that the first scene hands on to all later ones.
SceneObject& CreateZombieManager();

}  // namespace wex
