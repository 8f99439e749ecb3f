/*
 * Registers what the platform must know before a scene can load, then loads the first one.
 * StartGame registers everything first, since it asks for its scene by name.
 */
#include "scenes/game.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/folder_lock.h"
#include "scenes/figures/figures.h"
#include "scenes/game_scene/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/playfield/playfield.h"
#include "scenes/results/results_scene.h"
#include "scenes/splash/splash_scene.h"

namespace wex {

void RegisterGame() {
  // Other files sort by these names: the player's marker uses "Ground" and "Air", the dialogs
  // "Dialog". Renaming a layer means changing them too.
  platform::SetSortingLayers(
      {"Background", "Ground", "Default", "Air", "Hud", "Dialog", "Overlay"});
  figures::RegisterControllers();
  SetUpCollisions();
  kit::UseGuiSkin();
  platform::RegisterScene("SplashScreen", BuildSplashScene);
  platform::RegisterScene("Levels/MainMenu", BuildMenuScene);
  platform::RegisterScene("Levels/Game Scene", BuildGameScene);
  platform::RegisterScene("Levels/Final Scene", BuildResultsScene);
  platform::RegisterScene("SecondCopy", BuildSecondCopyScene);
}

void StartGame() {
  RegisterGame();
  // Two copies on one profile would each write back what it read, and lose the other's changes.
  platform::LoadScene(platform::HoldSaveFolder() ? "SplashScreen" : "SecondCopy");
}

}  // namespace wex
