/*
 * Keeps the list of registered scenes and carries out the changes between them. A load only queues
 * a copy of the scene; the swap happens in ChangeSceneIfDue, which destroys the old objects, drops
 * the queue, then builds the new ones. Scenes, queue, active name and event share one per-run
 * Loader.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/log.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

struct Scene {
  std::string path;
  std::function<void()> build;

  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the name.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

struct PendingLoad {
  Scene scene;
  SceneLoadPtr load;
};

struct Loader {
  std::vector<Scene> scenes;
  std::vector<PendingLoad> pending;
  std::string activeName;
  Event<const std::string&> loaded;
};

const Scene& SceneNamed(std::string_view name) {
  for (const Scene& scene : PerRun<Loader>().scenes) {
    if (scene.path == name || scene.Name() == name) return scene;
  }
  throw Failure("there is no scene '" + std::string(name) + "'");
}

SceneLoadPtr BeginLoad(const Scene& scene) {
  return PerRun<Loader>()
      .pending.emplace_back(PendingLoad{scene, std::make_shared<SceneLoad>()})
      .load;
}

}  // namespace

void RegisterScene(std::string path, std::function<void()> build) {
  auto& scenes = PerRun<Loader>().scenes;
  // A path registered again replaces its entry in place, so the build indexes stay as they were.
  const auto known = std::ranges::find(scenes, path, &Scene::path);
  (known == scenes.end() ? scenes.emplace_back() : *known) =
      Scene{std::move(path), std::move(build)};
}

void LoadScene(std::string_view name) {
  const Scene& scene = SceneNamed(name);
  // Cleared only after the name was found: an unknown scene leaves the queued loads alone.
  PerRun<Loader>().pending.clear();
  BeginLoad(scene)->progress = SceneLoad::kReady;
}

SceneLoadPtr LoadSceneInBackground(std::string_view name) { return BeginLoad(SceneNamed(name)); }

SceneLoadPtr LoadSceneInBackground(int buildIndex) {
  const auto& scenes = PerRun<Loader>().scenes;
  if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
    throw Failure("there is no scene number " + std::to_string(buildIndex));
  }
  return BeginLoad(scenes[buildIndex]);
}

std::string ActiveSceneName() { return PerRun<Loader>().activeName; }

Event<const std::string&>& SceneLoaded() { return PerRun<Loader>().loaded; }

void frame::ChangeSceneIfDue() {
  Loader& loader = PerRun<Loader>();
  const auto due = std::ranges::find_if(loader.pending, [](const PendingLoad& each) {
    return each.load->allowActivation && each.load->Ready();
  });
  if (due == loader.pending.end()) {
    // A scene is a function, so a load is ready as soon as its starter has seen it begin.
    for (const PendingLoad& each : loader.pending) each.load->progress = SceneLoad::kReady;
    return;
  }

  // Moved out before DestroyScene, whose callbacks may queue loads and so reallocate `pending`;
  // those loads are dropped with the rest.
  const PendingLoad change = std::move(*due);
  World& world = PerRun<World>();
  world.DestroyScene();
  loader.pending.clear();
  // Set before the build, so that waking objects already read the new name.
  loader.activeName = change.scene.Name();
  change.load->progress = 1;
  change.load->done = true;
  Guarded([&] { world.Construct(change.scene.build); });
  Guarded([&] { loader.loaded.Raise(loader.activeName); });
}

}  // namespace platform
