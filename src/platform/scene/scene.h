#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

/// A new, empty root object. Inside a scene's or a template's function nothing wakes until that
/// function has returned; anywhere else the object is in play at once.
SceneObject& CreateObject(std::string name, Vec3 position = {});

/// Builds a copy named "<name>(Clone)". It is placed before its `OnCreated` run, within the call.
SceneObject& Instantiate(const Template& from);
SceneObject& Instantiate(const Template& from, Vec3 position, float rotation = 0);
/// Builds an object's template once more, with the object's present name, place, scale and switch.
SceneObject& Instantiate(const SceneObject& model);

/// At the end of the frame in which `delay` game seconds are over. None is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
void DestroyComponent(Ref<Component> component, float delay = 0);
void DestroyNow(Ref<SceneObject> object);
/// Lets a root object, with all below it, outlive its scene. A child shares its root's fate.
void KeepAcrossScenes(SceneObject& object);

// Look-ups see switched-on objects only, in the order of their creation.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> AllObjects();
/// This one also sees those that are switched off.
std::vector<Ref<SceneObject>> AllObjectsOnOrOff();

namespace detail {
using ComponentTest = bool (*)(const Component*);
const std::vector<Component*>& ComponentsOfType(const std::type_info& type, ComponentTest test);
}  // namespace detail

/// The components that are a `T`, enabled or not, as `Component*`. The list is the index itself:
/// nothing may be created, destroyed or switched while it is read.
template <class T>
const std::vector<Component*>& IndexOf() {
  return detail::ComponentsOfType(
      typeid(T), [](const Component* each) { return dynamic_cast<const T*>(each) != nullptr; });
}

template <class T>
std::vector<Ref<T>> FindAllOfType() {
  std::vector<Ref<T>> found;
  for (Component* each : IndexOf<T>()) found.emplace_back(static_cast<T*>(each));
  return found;
}

template <class T>
Ref<T> FindOfType() {
  const auto& all = IndexOf<T>();
  return all.empty() ? nullptr : static_cast<T*>(all.front());
}

/// How much is alive, switched on or not.
struct Census {
  int objects = 0;
  int components = 0;
  int tasks = 0;
  bool operator==(const Census&) const = default;
};
Census TakeCensus();

}  // namespace platform
