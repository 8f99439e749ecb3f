#include "scenes/game.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/scene_loader.h"

namespace wex {

void RegisterGame() {
  platform::SetSortingLayers(
      {"Background", "Ground", "Default", "Air", "Hud", "Dialog", "Overlay"});
}

void StartGame() {
  RegisterGame();
  platform::LoadScene("SplashScreen");
}

}  // namespace wex
