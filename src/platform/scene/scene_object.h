#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace platform {

/// A thing in the scene: a place, children and components. The scene owns it; hold it by `Ref`.
class SceneObject final : public Tracked {
 public:
  const std::string& Name() const { return name; }
  SceneObject& SetName(std::string newName);
  const std::string& Tag() const { return tag; }
  SceneObject& SetTag(std::string newTag);
  /// The physics layer; see `LayerNamed`.
  int Layer() const { return layer; }
  SceneObject& SetLayer(std::string_view layerName);
  /// The template that it was made from, or none.
  const Template& Origin() const { return origin; }

  /// Its own switch.
  bool Active() const { return active; }
  SceneObject& SetActive(bool on);
  /// Switched on, and so are all its ancestors.
  bool ActiveInScene() const { return activeInScene; }
  /// Whether its pictures, and those of all below it, are made ready while it is switched off, so
  /// that it shows at once when it is switched on. One that only the player's choice switches on,
  /// such as a costume that is not worn, does without: its pictures are made when it is shown.
  bool PlannedWhileOff() const { return plannedWhileOff; }
  SceneObject& SetPlannedWhileOff(bool planned) {
    plannedWhileOff = planned;
    return *this;
  }
  bool KeptAcrossScenes() const { return keptAcrossScenes; }

  /// In the world. Its z is the sum of its own and its ancestors', whatever their scales.
  Vec3 Position() const;
  SceneObject& SetPosition(Vec3 position);
  /// Keeps the world x and y.
  SceneObject& SetZ(float z);
  Vec3 LocalPosition() const { return localPosition; }
  SceneObject& SetLocalPosition(Vec3 position);
  /// Degrees anticlockwise about z, from 0 up to 360.
  float Rotation() const;
  SceneObject& SetRotation(float degrees);
  float LocalRotation() const { return localRotation; }
  SceneObject& SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale; }
  SceneObject& SetLocalScale(Vec3 scale);
  SceneObject& SetLocalScale(float scale) { return SetLocalScale({scale, scale, 1}); }
  /// The product of its own and its ancestors' scales.
  Vec3 WorldScale() const;
  /// Its y axis in the world, as a unit vector.
  Vec2 Up() const { return Vec2{0, 1}.Rotated(Rotation()); }
  const Affine& ToWorld() const {
    if (moved) UpdateWorldTransform();
    return toWorld;
  }
  /// From where it is to where it is drawn: bodies show between their last two positions.
  Vec2 DrawOffset() const { return parent ? parent->DrawOffset() + drawOffset : drawOffset; }
  void SetDrawOffset(Vec2 offset) { drawOffset = offset; }

  Ref<SceneObject> Parent() const { return parent; }
  /// Makes it the last child of `newParent`, or with none a root. One that is being destroyed
  /// stays.
  SceneObject& SetParent(Ref<SceneObject> newParent, bool keepWorldPlace = true);
  SceneObject& AddChild(std::string childName, Vec3 position = {});
  /// Builds `from` as a child, under the template's own name.
  SceneObject& AddChild(const Template& from, Vec3 position = {});
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  SceneObject& Child(int index) const;
  /// Not to be held while children come or go.
  const std::vector<SceneObject*>& Children() const { return children; }
  /// By a path of names such as "Body/Head", switched on or not; "" is the object itself.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first descendant of that name, depth first, switched on or not.
  Ref<SceneObject> FindDescendant(std::string_view descendantName) const;

  /// Adds a component. On an object that is already in play its `OnCreated` runs within the call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    using Default = void (Component::*)();
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned), {!std::is_same_v<decltype(&T::PhysicsStep), Default>,
                              !std::is_same_v<decltype(&T::FrameStep), Default>,
                              !std::is_same_v<decltype(&T::GuiPass), Default>,
                              !std::is_same_v<decltype(&T::OnMoved), Default>});
    return component;
  }

  /// Its first component that is a `T`, or none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The first `T` of the object or its descendants, depth first, switched on or not.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) {
      found = children[i]->GetInChildren<T>();
    }
    return found;
  }

  /// The nearest `T` of the object or its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// Calls each enabled component, guarded as the loop's callbacks are, while the object is on.
  void Notify(const std::function<void(Component&)>& call);

  /// Rises with every object made.
  std::uint64_t Serial() const { return serial; }

 private:
  friend class World;
  SceneObject() = default;
  void Attach(std::unique_ptr<Component> component, Component::Overrides overrides);
  void MarkMoved();
  void UpdateWorldTransform() const;

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;
  Vec2 drawOffset;
  mutable Affine toWorld;
  mutable float worldZ = 0;
  mutable bool moved = true;
  bool watchesMoves = false;
  bool active = true;
  bool activeInScene = false;
  bool plannedWhileOff = true;
  bool underConstruction = false;
  bool keptAcrossScenes = false;
  bool dying = false;
  int layer = 0;
  std::uint64_t serial = 0;
  std::vector<std::unique_ptr<Component>> components;
  std::string name;
  std::string tag;
  Template origin;
};

}  // namespace platform
