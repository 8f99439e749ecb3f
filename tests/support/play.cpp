/*
 * Starts the game and runs it until a named scene is active, then runs on briefly, even after a
 * timeout.
 */
#include "support/play.h"

#include "platform/scene/scene_loader.h"
#include "scenes/game.h"

namespace wex::testing {

void Play::Launch() {
  StartGame();
  RunUntilScene("SplashScreen");
}

bool Play::RunUntilScene(std::string_view name, Duration limit) {
  const bool arrived = RunUntil([&] { return platform::ActiveSceneName() == name; }, limit);
  RunFrames();
  return arrived;
}

}  // namespace wex::testing
