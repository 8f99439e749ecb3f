#pragma once

#include "platform/scene/scene_loader.h"
#include "platform/ui/gui.h"
#include "services/vocabulary.h"

namespace wex {

/// Controls the first scene: has the zombie pool built, and hands over to the menu once the title
/// has played and enough of the pool is awake.
class SplashScreen : public platform::Component {
 public:
  /// Walks along the progress bar.
  Ref<SceneObject> levelLoadingZombie;
  TexturePtr emptyProgressBar;
  /// The fill is drawn when this is set, with `purpleProgressBar`.
  TexturePtr fullProgressBar;
  TexturePtr purpleProgressBar;

  void OnCreated() override;
  void OnStarted() override;
  void FrameStep() override;
  void GuiPass() override;

  // The title animation's events.
  void AnimationStarted();
  void LoadMainScreen();
  void AnimationEvent(const std::string& /*name*/) {}

  static platform::Routine DelayLoadingMainScreen(int delay);

 private:
  platform::Routine LoadAsyncMainScreen();

  platform::SceneLoadPtr async;
  bool splashFinished = false;
  platform::gui::Style guiStyle;
};

}  // namespace wex
