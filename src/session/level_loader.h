#pragma once

#include "platform/scene/component.h"

namespace wex {

/// Lets a button load a scene by its build index, and logs the progress.
class LevelLoader : public platform::Component {
 public:
  void LoadLevel(int sceneIndex) { StartRoutine(LoadAsynchronosly(sceneIndex)); }

 private:
  static platform::Routine LoadAsynchronosly(int sceneIndex);
};

}  // namespace wex
