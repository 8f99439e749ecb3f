#include "session/level_loader.h"

#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/scene/scene_loader.h"

namespace wex {

platform::Routine LevelLoader::LoadAsynchronosly(int sceneIndex) {
  constexpr float kLoadReady = 0.9f;
  const platform::SceneLoadPtr load = platform::LoadSceneInBackground(sceneIndex);
  while (!load->done) {
    platform::Log("LevelLoader::LoadAsynchronosly, progress: " +
                  platform::FormatFloat(platform::Clamp01(load->progress / kLoadReady)));
    co_await platform::NextFrame{};
  }
}

}  // namespace wex
