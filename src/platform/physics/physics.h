#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

/// Lets the simulation move its object, which never turns by it. Without a body an object's
/// colliders stand wherever code puts them, and meet only those that have one.
class Body : public Component {
 public:
  /// Nothing pushes a kinematic body. Set before it is shown.
  bool kinematic = false;

  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 newVelocity) { velocity = newVelocity; }

  void OnShown() override;
  void OnHidden() override;
  void OnMoved() override;

 private:
  Vec2 velocity;
};

/// A shape that follows its object's position, rotation and scale.
class Collider : public Component {
 public:
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 newOffset);
  /// A trigger pushes nothing, and reports overlaps in place of contacts.
  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool on);
  /// In the world.
  Rect Bounds() const;

  void OnShown() override;
  void OnHidden() override;
  void OnMoved() override;
  void OnLayerChanged() override;

 protected:
  Collider(bool round, Vec2 size, Vec2 offset) : size(size), offset(offset), round(round) {}
  void Resize(Vec2 newSize);
  Vec2 size;

 private:
  friend class Simulation;
  Vec2 offset;
  bool round;
  bool trigger = false;
  std::vector<Ref<Collider>> ignored;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : Collider(false, size, offset) {}
  Vec2 Size() const { return size; }
  void SetSize(Vec2 newSize) { Resize(newSize); }
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 offset = {})
      : Collider(true, Vec2{radius, radius} * 2, offset) {}
  float Radius() const { return size.x / 2; }
  void SetRadius(float radius) { Resize(Vec2{radius, radius} * 2); }
};

struct Contact {
  Ref<SceneObject> other;
  Ref<Collider> ownCollider;
  Ref<Collider> otherCollider;
  std::vector<Vec2> points;  ///< none when a contact ends
  Vec2 normal;               ///< from the other towards this one
};

enum class Interaction {
  Block,
  Touch,  ///< the contact is reported, and nobody is pushed
  Ignore,
};
/// Layers block each other until this says otherwise.
void SetInteraction(std::string_view layerA, std::string_view layerB, Interaction interaction);
/// Holds until it is taken back, whether or not the colliders are switched on meanwhile.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

// Queries see present positions, and triggers too. Lists are in the order of creation.

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance = 0;
};
/// The first collider on the ray; one that contains `origin` is met at once.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                              LayerMask mask = kAllLayers);
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers);
std::vector<Ref<Collider>> OverlapRect(const Rect& area, LayerMask mask = kAllLayers);

}  // namespace platform
