#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/scene/scene_index.h"
#include "platform/scene/scheduler.h"

namespace platform {

/// Owns every scene object, and calls their components at the moments of their lives.
class World {
 public:
  SceneIndex index;
  Scheduler scheduler;

  SceneObject& Create(std::string name, SceneObject* parent);
  /// A new object filled by its template. `finish` sees it before it wakes.
  SceneObject& Create(const Template& from, SceneObject* parent,
                      const std::function<void(SceneObject&)>& finish);
  /// Runs `build`, and only then wakes the objects that it has created.
  void Construct(const std::function<void()>& build);
  void Attach(SceneObject& object, std::unique_ptr<Component> component);
  static void Keep(SceneObject& object) { object.keptAcrossScenes = true; }

  /// After an object's switch or parent has changed.
  void Refresh(SceneObject& object);
  /// After a component has been enabled or disabled.
  void Refresh(Component& component);

  void StartNewcomers();
  void PhysicsStep();
  void FrameStep();
  void GuiPass();
  void AnnounceQuit();

  void DestroyLater(Ref<SceneObject> object, Ref<Component> component, float delay);
  void DestroyDue();
  void Destroy(SceneObject& object);
  /// Everything that is not kept across scenes.
  void DestroyScene();
  void DestroyEverything();
  void FreeDestroyed();

  std::vector<Ref<SceneObject>> Objects() const;
  Census TakeCensus() const;

 private:
  struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    double time = 0;
  };

  void Reindex(SceneObject& object, std::vector<SceneObject*>& changed);
  void Tell(std::vector<SceneObject*>& changed);
  void Start(Component& component);
  void Step(const SceneIndex::ComponentList& list, void (*step)(Component&));
  void Destroy(Component& component);
  void DestroyRoots(bool keptToo);

  std::map<std::uint64_t, std::unique_ptr<SceneObject>> objects;
  std::uint64_t lastSerial = 0;
  int constructionDepth = 0;
  std::vector<Ref<SceneObject>> underConstruction;

  std::vector<Ref<Component>> newcomers;
  SceneIndex::ComponentList physicsSteppers;
  SceneIndex::ComponentList frameSteppers;
  SceneIndex::ComponentList guiDrawers;

  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<Tracked>> destroyed;
};

}  // namespace platform
