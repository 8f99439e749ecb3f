/*
 * Runs a scene load in the background while a coroutine, resumed once a frame, logs its progress
 * until the load reports that it is done.
 */
#include "session/level_loader.h"

#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/scene/scene_loader.h"

namespace wex {

platform::Routine LevelLoader::LoadAsynchronosly(int sceneIndex) {
  const platform::SceneLoadPtr load = platform::LoadSceneInBackground(sceneIndex);
  while (!load->done) {
    // Progress is measured against `kReady`, so reaching that mark logs as 1.
    platform::Log(
        "LevelLoader::LoadAsynchronosly, progress: " +
        platform::FormatFloat(platform::Clamp01(load->progress / platform::SceneLoad::kReady)));
    co_await platform::NextFrame{};
  }
}

}  // namespace wex
