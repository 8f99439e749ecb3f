#pragma once

namespace wex {

/// Makes the game's scenes, controllers, layers and collision table known to the platform.
void RegisterGame();
/// `RegisterGame`, and then the first scene.
void StartGame();

}  // namespace wex
