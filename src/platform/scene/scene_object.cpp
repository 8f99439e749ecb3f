/*
 * Implements an object's labels, its place in the tree and its transform. Setters store local
 * values; a change marks the object and its descendants as moved, and the world transform is
 * recomputed from the parents at the next read. Changes to the switch or the parent go on to
 * World::Refresh, which works out what is now active and tells the components.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// The index holds only active objects, so others just take the new text. An active one is removed
// while it still bears the old label, then added under the new one.
void Relabel(SceneObject& object, std::string& label, std::string text) {
  SceneIndex& index = PerRun<World>().index;
  if (object.ActiveInScene()) index.Remove(object);
  label = std::move(text);
  if (object.ActiveInScene()) index.Add(object);
}

float DivideScale(float scale, float by) { return by == 0 ? scale : scale / by; }

}  // namespace

SceneObject& SceneObject::SetName(std::string newName) {
  Relabel(*this, name, std::move(newName));
  return *this;
}

SceneObject& SceneObject::SetTag(std::string newTag) {
  Relabel(*this, tag, std::move(newTag));
  return *this;
}

SceneObject& SceneObject::SetLayer(std::string_view layerName) {
  const int newLayer = LayerNamed(layerName);
  if (std::exchange(layer, newLayer) != newLayer) {
    Notify([](Component& component) { component.OnLayerChanged(); });
  }
  return *this;
}

SceneObject& SceneObject::SetActive(bool on) {
  if (std::exchange(active, on) != on) PerRun<World>().Refresh(*this);
  return *this;
}

Vec3 SceneObject::Position() const {
  // Read first, because ToWorld also brings `worldZ` up to date.
  const Vec2 place = ToWorld().origin;
  return {place, worldZ};
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
  if (!parent) return SetLocalPosition(position);
  // x and y go through the parent's inverse transform, but z is plain addition: world z 5 under a
  // parent at 2 becomes local z 3.
  return SetLocalPosition(
      {parent->ToWorld().InversePoint(position.Xy()), position.z - parent->Position().z});
}

SceneObject& SceneObject::SetZ(float z) {
  return SetLocalPosition({localPosition.Xy(), parent ? z - parent->Position().z : z});
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) MarkMoved();
  return *this;
}

float SceneObject::Rotation() const {
  return parent ? WrapDegrees(parent->Rotation() + localRotation) : localRotation;
}

SceneObject& SceneObject::SetRotation(float degrees) {
  // Under a parent at 350 degrees, a world rotation of 10 gives -340, which SetLocalRotation wraps
  // to 20.
  return SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

SceneObject& SceneObject::SetLocalRotation(float degrees) {
  degrees = WrapDegrees(degrees);
  if (std::exchange(localRotation, degrees) != degrees) MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) MarkMoved();
  return *this;
}

Vec3 SceneObject::WorldScale() const {
  const Vec3 outer = parent ? parent->WorldScale() : Vec3{1, 1, 1};
  return {outer.x * localScale.x, outer.y * localScale.y, outer.z * localScale.z};
}

// Below an object that is marked, all are: reading a transform brings its ancestors up to date.
void SceneObject::MarkMoved() {
  // Stops at an object already marked, so repeated moves raise OnMoved at most once until the
  // transform is read again.
  if (std::exchange(moved, true)) return;
  if (watchesMoves) {
    for (const auto& component : components) {
      if (component->overrides.onMoved && component->running) component->OnMoved();
    }
  }
  for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::UpdateWorldTransform() const {
  const Vec2 right = localRotation == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(localRotation);
  // The second axis is the first turned by 90 degrees: with `right` at (0, 1) it is (-1, 0).
  toWorld = {right * localScale.x, Vec2{-right.y, right.x} * localScale.y, localPosition.Xy()};
  worldZ = localPosition.z;
  if (parent) {
    // ToWorld refreshes the parent first, so its `worldZ` is current on the next line.
    toWorld = parent->ToWorld() * toWorld;
    worldZ += parent->worldZ;
  }
  moved = false;
}

SceneObject& SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlace) {
  if (dying) return *this;
  for (SceneObject* above = newParent.Get(); above; above = above->parent) {
    if (above == this) throw Failure("'" + name + "' cannot be its own ancestor");
  }
  // Taken under the old parent, since all three depend on it.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec3 scale = WorldScale();

  if (parent) std::erase(parent->children, this);
  parent = newParent.Get();
  if (parent) parent->children.push_back(this);
  // Marked even if no local value changes below, because the new parent alone can move it.
  MarkMoved();

  if (keepWorldPlace) {
    const Vec3 outer = parent ? parent->WorldScale() : Vec3{1, 1, 1};
    SetPosition(position).SetRotation(rotation);
    // World scale 2 under an outer scale of 4 becomes local 0.5; z keeps its local scale.
    SetLocalScale({DivideScale(scale.x, outer.x), DivideScale(scale.y, outer.y), localScale.z});
  }
  PerRun<World>().Refresh(*this);
  return *this;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
  return PerRun<World>().Create(std::move(childName), this).SetLocalPosition(position);
}

SceneObject& SceneObject::AddChild(const Template& from, Vec3 position) {
  // Placed in `finish`, so the position is set before the components wake.
  return PerRun<World>().Create(from, this,
                                [&](SceneObject& child) { child.SetLocalPosition(position); });
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Failure("'" + name + "' has no child " + std::to_string(index));
  }
  return *children[index];
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  if (path.empty()) return const_cast<SceneObject*>(this);
  const std::size_t slash = path.find('/');
  // Only the first child of that name is followed: for "Body/Head", a second "Body" is not tried.
  const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
  if (child == children.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
  for (SceneObject* child : children) {
    if (child->name == descendantName) return child;
    if (const auto found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

void SceneObject::Notify(const std::function<void(Component&)>& call) {
  // By index: a callback may add components.
  for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components[i];
    if (component.running) Guarded([&] { call(component); });
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::Overrides overrides) {
  // Set before World::Attach, which may wake the component and enlist it by these flags.
  component->overrides = overrides;
  watchesMoves = watchesMoves || overrides.onMoved;
  PerRun<World>().Attach(*this, std::move(component));
}

}  // namespace platform
