#pragma once

#include "services/vocabulary.h"

namespace wex {

/// Covers the screen with a picture, and opens the menu after two seconds.
class LoadingScreen : public platform::Component {
 public:
  TexturePtr loadingBackground;

  void OnCreated() override;
  void OnStarted() override;
  void GuiPass() override;

 private:
  static platform::Routine WaitCommand(float seconds);
};

}  // namespace wex
