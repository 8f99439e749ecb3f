#pragma once

#include "platform/graphics/camera.h"
#include "scenes/run_long.h"
#include "services/vocabulary.h"
#include "support/engine_test.h"

namespace wex::testing {

/// A run with the run-long objects and a camera, 10 units high, and nothing else.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { Boot(); }

  static void CreateCamera() {
    platform::CreateObject("Camera", {0, 0, -10}).Add<platform::Camera>(5);
  }
  static Vec2 OnScreen(Vec2 world) { return platform::Camera::Main()->WorldToScreen(world); }

  void Boot() {
    BuildScene([] {
      CreateCamera();
      CreateRunLongObjects();
    });
    RunFrames();
  }
  /// The next start of the game, with an empty log.
  void Reboot() {
    Restart();
    logLines.clear();
    Boot();
  }
};

}  // namespace wex::testing
