/*
 * Keeps look-up tables of objects and components, ordered by serial. A type's list is filled by
 * one walk over all indexed objects when it is first asked for, and kept up by `Add` and `Remove`
 * from then on. An object's name and tag must stay the same while it is indexed, because `Remove`
 * finds its entries by the present ones.
 */
#include "platform/scene/scene_index.h"

#include <algorithm>

namespace platform {

void SceneIndex::ComponentList::Add(Component& component) {
  const auto place = std::ranges::lower_bound(components, component.serial, {}, &Component::serial);
  // One that is already there is not put in twice, so a component that the walk in `OfType` has
  // found may still be added.
  if (place == components.end() || *place != &component) components.insert(place, &component);
}

void SceneIndex::ComponentList::Remove(Component& component) {
  const auto place = std::ranges::lower_bound(components, component.serial, {}, &Component::serial);
  if (place != components.end() && *place == &component) components.erase(place);
}

void SceneIndex::Add(SceneObject& object) {
  all[object.Serial()] = &object;
  byName[object.Name()][object.Serial()] = &object;
  if (!object.Tag().empty()) byTag[object.Tag()][object.Serial()] = &object;
}

void SceneIndex::Remove(SceneObject& object) {
  all.erase(object.Serial());
  Erase(byName, object.Name(), object);
  // An object without a tag has no entry here, which `Erase` lets pass.
  Erase(byTag, object.Tag(), object);
}

void SceneIndex::Add(Component& component) {
  for (ComponentList* list : ListsFor(component)) list->Add(component);
}

void SceneIndex::Remove(Component& component) {
  for (ComponentList* list : ListsFor(component)) list->Remove(component);
}

const std::vector<Component*>& SceneIndex::OfType(const std::type_info& type,
                                                  detail::ComponentTest test) {
  TypeList& ofType = byType[type];
  if (!ofType.test) {
    ofType.test = test;
    // The classes seen so far were matched without this type. If their lists were kept, later
    // components of those classes would never reach the new one.
    listsOfClass.clear();
    for (const auto& [serial, object] : all) {
      for (const auto& component : object->Components()) {
        if (test(component.get())) ofType.list.Add(*component);
      }
    }
  }
  return ofType.list.All();
}

const SceneIndex::Objects& SceneIndex::Lookup(const ByText& index, std::string_view key) {
  // Static, so that a reference to it can be returned for an unknown key.
  static const Objects kNone;
  const auto found = index.find(key);
  return found == index.end() ? kNone : found->second;
}

void SceneIndex::Erase(ByText& index, const std::string& key, const SceneObject& object) {
  const auto found = index.find(key);
  if (found == index.end()) return;
  found->second.erase(object.Serial());
  // Names no longer in use are dropped, so the map does not grow with every name there ever was.
  if (found->second.empty()) index.erase(found);
}

const std::vector<SceneIndex::ComponentList*>& SceneIndex::ListsFor(const Component& component) {
  // `typeid` gives the exact class only while the component is whole; within a base's destructor
  // it would name the base.
  const auto [lists, isNew] = listsOfClass.try_emplace(typeid(component));
  if (isNew) {
    for (auto& [type, ofType] : byType) {
      // The pointer stays good as `byType` grows, since an `unordered_map` does not move its
      // elements.
      if (ofType.test(&component)) lists->second.push_back(&ofType.list);
    }
  }
  return lists->second;
}

}  // namespace platform
