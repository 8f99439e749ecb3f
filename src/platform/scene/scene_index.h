#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/scene.h"

namespace platform {

/// The switched-on objects by name and tag, and their components by type, all in creation order.
class SceneIndex {
 public:
  using Objects = std::map<std::uint64_t, SceneObject*>;

  /// Components in the order of their creation.
  class ComponentList {
   public:
    void Add(Component& component);
    void Remove(Component& component);
    const std::vector<Component*>& All() const { return components; }

   private:
    std::vector<Component*> components;
  };

  void Add(SceneObject& object);
  void Remove(SceneObject& object);
  void Add(Component& component);
  void Remove(Component& component);

  const Objects& All() const { return all; }
  const Objects& Named(std::string_view name) const { return Lookup(byName, name); }
  const Objects& Tagged(std::string_view tag) const { return Lookup(byTag, tag); }
  const std::vector<Component*>& OfType(const std::type_info& type, detail::ComponentTest test);

 private:
  struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using ByText = std::unordered_map<std::string, Objects, TextHash, std::equal_to<>>;
  struct TypeList {
    detail::ComponentTest test = nullptr;
    ComponentList list;
  };

  static const Objects& Lookup(const ByText& index, std::string_view key);
  static void Erase(ByText& index, const std::string& key, const SceneObject& object);
  const std::vector<ComponentList*>& ListsFor(const Component& component);

  Objects all;
  ByText byName;
  ByText byTag;
  /// A type gets its list when it is first asked for.
  std::unordered_map<std::type_index, TypeList> byType;
  /// For each exact class, the lists that its components belong in.
  std::unordered_map<std::type_index, std::vector<ComponentList*>> listsOfClass;
};

}  // namespace platform
