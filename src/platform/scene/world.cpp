/*
 * Creates, wakes, steps and destroys the scene's objects and components. A change to what is on
 * goes through Refresh: Reindex settles the state of a whole subtree, then Tell calls the
 * components, object by object in order of creation. A component is created, shown, then started
 * just before the next step. Destroyed objects move to `destroyed` and keep their memory until
 * FreeDestroyed, so pointers held by a running callback stay valid; FreeDestroyed must therefore
 * not be called from within one.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/frame_steps.h"
#include "platform/log.h"

namespace platform {
namespace {

/// A copy, because a callback may add components or remove its own.
std::vector<Component*> ComponentsOf(const SceneObject& object) {
  std::vector<Component*> components;
  for (const auto& component : object.Components()) components.push_back(component.get());
  return components;
}

void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
  tree.push_back(&object);
  for (SceneObject* child : object.Children()) CollectTree(*child, tree);
}

}  // namespace

SceneObject& World::Create(std::string name, SceneObject* parent) {
  // Objects and components draw on one counter, and the map sorted by it yields the objects in
  // order of creation.
  const std::uint64_t serial = ++lastSerial;
  SceneObject& object = *(objects[serial] = std::unique_ptr<SceneObject>(new SceneObject));
  object.serial = serial;
  object.name = std::move(name);
  object.parent = parent;
  if (parent) parent->children.push_back(&object);
  if (constructionDepth > 0) {
    object.underConstruction = true;
    underConstruction.emplace_back(object);
  }
  Refresh(object);
  return object;
}

SceneObject& World::Create(const Template& from, SceneObject* parent,
                           const std::function<void(SceneObject&)>& finish) {
  if (!from) throw Failure("a template that is none was used");
  SceneObject* object = nullptr;
  // Nested in another build this wakes nothing yet: only the outermost Construct does.
  Construct([&] {
    object = &Create(from.name, parent);
    object->origin = from;
    from.build(*object);
    finish(*object);
  });
  return *object;
}

void World::Construct(const std::function<void()>& build) {
  // A failed build still lowers the depth and wakes what it has made; the failure is thrown on at
  // the end.
  std::exception_ptr failure;
  ++constructionDepth;
  try {
    build();
  } catch (...) {
    failure = std::current_exception();
  }
  if (--constructionDepth == 0) {
    auto built = std::exchange(underConstruction, {});
    std::erase(built, nullptr);
    for (const auto& object : built) object->underConstruction = false;
    std::vector<SceneObject*> changed;
    // An object reached earlier through its parent is skipped here, so `changed` holds each once.
    for (const auto& object : built) Reindex(*object, changed);
    Tell(changed);
  }
  if (failure) std::rethrow_exception(failure);
}

void World::Attach(SceneObject& object, std::unique_ptr<Component> component) {
  Component& added = *object.components.emplace_back(std::move(component));
  added.object = &object;
  added.serial = ++lastSerial;
  // On an inactive object the component waits for Reindex to index it and Tell to wake it.
  if (!object.activeInScene) return;
  index.Add(added);
  Refresh(added);
}

void World::Refresh(SceneObject& object) {
  std::vector<SceneObject*> changed;
  Reindex(object, changed);
  Tell(changed);
}

// All objects are indexed before the first is told, so that a callback finds them all.
void World::Reindex(SceneObject& object, std::vector<SceneObject*>& changed) {
  const bool on = object.active && !object.underConstruction && !object.dying &&
                  (!object.parent || object.parent->activeInScene);
  // Nothing below can change either: a child whose own switch is off shields its subtree when the
  // parent goes on.
  if (on == object.activeInScene) return;
  // Set before the descent, since children read it from their parent.
  object.activeInScene = on;
  changed.push_back(&object);
  on ? index.Add(object) : index.Remove(object);
  for (const auto& component : object.components) {
    on ? index.Add(*component) : index.Remove(*component);
    // Switching off ends the routines but leaves delayed calls running down.
    if (!on) scheduler.StopRoutines(*component);
  }
  for (SceneObject* child : object.children) Reindex(*child, changed);
}

void World::Tell(std::vector<SceneObject*>& changed) {
  std::ranges::sort(changed, {}, &SceneObject::serial);
  for (SceneObject* object : changed) {
    for (Component* component : ComponentsOf(*object)) Refresh(*component);
  }
}

void World::Refresh(Component& component) {
  // Asked anew each time, as OnCreated may switch off or destroy its own object.
  const auto present = [&] { return component.object->activeInScene && !component.dying; };
  if (present() && !std::exchange(component.created, true)) {
    Guarded([&] { component.OnCreated(); });
  }
  const bool runs = present() && component.enabled;
  if (runs == component.running) return;
  component.running = runs;

  const auto enlist = [&](bool wanted, SceneIndex::ComponentList& list) {
    if (wanted) runs ? list.Add(component) : list.Remove(component);
  };
  enlist(component.overrides.physicsStep, physicsSteppers);
  enlist(component.overrides.frameStep, frameSteppers);
  enlist(component.overrides.guiPass, guiDrawers);
  // May enlist a component twice if it is hidden and shown again before it starts; `started` lets
  // Start act once.
  if (runs && !component.started) newcomers.emplace_back(component);
  Guarded([&] { runs ? component.OnShown() : component.OnHidden(); });
}

void World::Start(Component& component) {
  if (component.running && !std::exchange(component.started, true)) {
    Guarded([&] { component.OnStarted(); });
  }
}

void World::StartNewcomers() {
  while (!newcomers.empty()) {
    // Swapped out, because OnStarted may add newcomers; the outer loop then takes those in turn.
    for (const auto& component : std::exchange(newcomers, {})) {
      if (component) Start(*component);
    }
  }
}

void World::Step(const SceneIndex::ComponentList& list, void (*step)(Component&)) {
  StartNewcomers();
  // Works on a copy, since a callback may change the list. Components shown meanwhile wait for the
  // next step, and those hidden are skipped.
  for (Component* component : std::vector(list.All())) {
    if (component->running) Guarded([&] { step(*component); });
  }
}

void World::PhysicsStep() {
  Step(physicsSteppers, [](Component& component) { component.PhysicsStep(); });
}

void World::FrameStep() {
  Step(frameSteppers, [](Component& component) { component.FrameStep(); });
}

void World::GuiPass() {
  Step(guiDrawers, [](Component& component) {
    frame::ResetGuiColor();
    component.GuiPass();
  });
}

void World::AnnounceQuit() {
  for (const auto& object : AllObjects()) {
    if (object) object->Notify([](Component& component) { component.OnAppQuit(); });
  }
}

void World::DestroyLater(Ref<SceneObject> object, Ref<Component> component, float delay) {
  doomed.push_back({object, component, GameTime() + delay});
}

void World::DestroyDue() {
  // By index: what is removed may doom more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // A copy, since `doomed` may grow and reallocate during Destroy.
    const Doomed each = doomed[i];
    if (!TimeHasCome(each.time)) continue;
    if (each.object) Destroy(*each.object);
    if (each.component) Destroy(*each.component);
  }
  // Also drops entries not yet due whose target was destroyed in another way.
  std::erase_if(doomed, [](const Doomed& each) { return !each.object && !each.component; });
}

void World::Destroy(SceneObject& object) {
  if (std::exchange(object.dying, true)) return;
  // Switches the whole tree off, with its OnHidden calls, before the first OnRemoved.
  Refresh(object);

  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  // Marked as a whole first, so no callback can save a part by moving it to another parent.
  for (SceneObject* each : tree) each->dying = true;
  for (SceneObject* each : tree) {
    for (Component* component : ComponentsOf(*each)) {
      // A component already being removed gets its OnRemoved from that call, not twice.
      if (std::exchange(component->dying, true)) continue;
      Refresh(*component);
      scheduler.StopAll(*component);
      if (component->created) Guarded([&] { component->OnRemoved(); });
    }
  }

  // Afresh, since the callbacks may have added children.
  tree.clear();
  CollectTree(object, tree);
  if (object.parent) std::erase(std::exchange(object.parent, nullptr)->children, &object);
  for (SceneObject* each : tree) {
    if (each->Destroyed()) continue;
    for (const auto& component : each->components) {
      scheduler.StopAll(*component);
      component->Retire();
    }
    each->Retire();
    destroyed.push_back(std::move(objects.extract(each->serial).mapped()));
  }
}

void World::Destroy(Component& component) {
  if (std::exchange(component.dying, true)) return;
  Refresh(component);
  scheduler.StopAll(component);
  if (component.created) Guarded([&] { component.OnRemoved(); });
  index.Remove(component);
  component.Retire();
  auto& siblings = component.object->components;
  // Looked up only now, because OnRemoved may have added or removed siblings.
  const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  destroyed.push_back(std::move(*owner));
  siblings.erase(owner);
}

void World::DestroyRoots(bool keptToo) {
  // Again and again, for an `OnRemoved` that leaves something behind.
  for (std::vector<Ref<SceneObject>> roots;; roots.clear()) {
    // Gathered first, as Destroy changes the map. Only roots are tested: a kept object below
    // another shares its root's fate.
    for (const auto& [serial, object] : objects) {
      if (!object->parent && (keptToo || !object->keptAcrossScenes)) roots.emplace_back(*object);
    }
    if (roots.empty()) return;
    for (const auto& root : roots) {
      if (root) Destroy(*root);
    }
  }
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() {
  // Kept objects go in a second round, after the scene's own.
  DestroyScene();
  DestroyRoots(true);
  FreeDestroyed();
}

void World::FreeDestroyed() {
  // Tasks go first, so a routine's locals end while its component still exists.
  scheduler.Sweep();
  destroyed.clear();
}

std::vector<Ref<SceneObject>> World::Objects() const {
  std::vector<Ref<SceneObject>> all;
  for (const auto& [serial, object] : objects) all.emplace_back(*object);
  return all;
}

Census World::TakeCensus() const {
  Census census{.objects = static_cast<int>(objects.size()), .tasks = scheduler.Count()};
  for (const auto& [serial, object] : objects) {
    census.components += static_cast<int>(object->components.size());
  }
  return census;
}

}  // namespace platform
