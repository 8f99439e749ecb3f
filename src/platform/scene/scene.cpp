/*
 * Offers creating, copying, destroying and finding scene objects as free functions over the world.
 * The copying ones share one helper, which finishes the copy inside the world's `Create`. Most
 * look-ups read the world's index, whose maps are ordered by serial.
 */
#include "platform/scene/scene.h"

#include "platform/engine.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// The first entry has the lowest serial; an empty map gives none.
Ref<SceneObject> FirstOf(const SceneIndex::Objects& objects) {
  return objects.empty() ? nullptr : objects.begin()->second;
}

// A list of its own, so the caller may create or destroy objects while going through it.
std::vector<Ref<SceneObject>> ListOf(const SceneIndex::Objects& objects) {
  std::vector<Ref<SceneObject>> list;
  list.reserve(objects.size());
  for (const auto& [serial, object] : objects) list.emplace_back(object);
  return list;
}

SceneObject& Clone(const Template& from, const std::function<void(SceneObject&)>& finish) {
  return PerRun<World>().Create(from, nullptr, [&](SceneObject& copy) {
    finish(copy);
    // Comes after `finish`, which may set the name itself: a model named "Crate(Clone)" gives
    // "Crate(Clone)(Clone)".
    copy.SetName(copy.Name() + "(Clone)");
  });
}

}  // namespace

SceneObject& CreateObject(std::string name, Vec3 position) {
  return PerRun<World>().Create(std::move(name), nullptr).SetLocalPosition(position);
}

SceneObject& Instantiate(const Template& from) {
  return Clone(from, [](SceneObject&) {});
}

SceneObject& Instantiate(const Template& from, Vec3 position, float rotation) {
  return Clone(from, [&](SceneObject& copy) { copy.SetPosition(position).SetRotation(rotation); });
}

SceneObject& Instantiate(const SceneObject& model) {
  // The copy is built from the template, so changes made to the model's components since then are
  // not carried over.
  return Clone(model.Origin(), [&](SceneObject& copy) {
    copy.SetName(model.Name()).SetActive(model.Active());
    copy.SetPosition(model.Position()).SetRotation(model.Rotation());
    // The copy has no parent, so its local scale is its world scale: a model scaled by 2 under a
    // parent scaled by 3 gives a copy scaled by 6.
    copy.SetLocalScale(model.WorldScale());
  });
}

void Destroy(Ref<SceneObject> object, float delay) {
  // `DestroyLater` takes an object and a component; the one that is not meant is passed as none.
  PerRun<World>().DestroyLater(object, nullptr, delay);
}

void DestroyComponent(Ref<Component> component, float delay) {
  PerRun<World>().DestroyLater(nullptr, component, delay);
}

void DestroyNow(Ref<SceneObject> object) {
  // Checked first, because `*` on a handle that is none throws.
  if (object) PerRun<World>().Destroy(*object);
}

void KeepAcrossScenes(SceneObject& object) { World::Keep(object); }

Ref<SceneObject> Find(std::string_view name) { return FirstOf(PerRun<World>().index.Named(name)); }

Ref<SceneObject> FindWithTag(std::string_view tag) {
  return FirstOf(PerRun<World>().index.Tagged(tag));
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  return ListOf(PerRun<World>().index.Tagged(tag));
}

std::vector<Ref<SceneObject>> AllObjects() { return ListOf(PerRun<World>().index.All()); }

// Asks the world itself, as the index holds only what is switched on.
std::vector<Ref<SceneObject>> AllObjectsOnOrOff() { return PerRun<World>().Objects(); }

const std::vector<Component*>& detail::ComponentsOfType(const std::type_info& type,
                                                        ComponentTest test) {
  return PerRun<World>().index.OfType(type, test);
}

Census TakeCensus() { return PerRun<World>().TakeCensus(); }

}  // namespace platform
