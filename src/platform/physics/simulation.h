#pragma once

#include <box2d/box2d.h>

#include <array>
#include <list>
#include <map>

#include "platform/physics/physics.h"
#include "platform/physics/touches.h"

namespace platform {

/// Mirrors the running bodies and colliders in a Box2D world, steps it and delivers its contacts.
class Simulation : private b2ContactListener, private b2ContactFilter {
 public:
  Simulation();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// After the object, or one of its colliders, has been changed by code.
  void MarkChanged(const SceneObject& object);

  void SetInteraction(int layerA, int layerB, Interaction interaction);
  void Ignore(Collider& a, Collider& b, bool ignore);

  void Step();
  void Interpolate(float stepFraction);

  std::vector<Ref<Collider>> Overlapping(const b2Shape& shape, LayerMask mask);
  std::optional<RayHit> CastRay(Vec2 from, Vec2 to, LayerMask mask);

 private:
  struct Shape {
    Collider* collider = nullptr;
    b2Fixture* fixture = nullptr;
    int layer = 0;
  };
  /// All that one object has in the simulation.
  struct Solid {
    SceneObject* object = nullptr;
    b2Body* mirror = nullptr;
    Body* body = nullptr;
    std::list<Shape> shapes;
    bool changed = false;
    Vec2 stepStart;
    Vec2 stepEnd;
  };
  struct Report {
    Ref<Collider> a;
    Ref<Collider> b;
    bool begins = false;
    bool trigger = false;
    std::vector<Vec2> points;
    Vec2 normal;  ///< from a to b
  };

  static Shape& ShapeOf(b2Fixture* fixture);
  Shape* ShapeOf(const Collider& collider);
  Solid& SolidOf(SceneObject& object);
  void DropIfEmpty(Solid& solid);
  void CatchUp();
  void CatchUp(Solid& solid);
  void Refilter(const Shape& shape);
  static void Fit(Shape& shape, const Affine& toWorld);
  Interaction InteractionOf(b2Fixture* a, b2Fixture* b) const;
  void Queue(b2Fixture* a, b2Fixture* b, bool begins);
  static void Deliver(const Report& report);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// Meets only what blocks.
  b2World world{{0, 0}};
  Touches touches;
  /// By the object's serial, so that the order does not depend on addresses.
  std::map<std::uint64_t, Solid> solids;
  /// Those that have a body.
  std::vector<Solid*> movers;
  std::vector<std::uint64_t> changed;
  bool stepping = false;
  const SceneObject* beingMoved = nullptr;
  std::array<std::array<Interaction, kLayerCount>, kLayerCount> interactions{};
  std::vector<Report> reports;
  /// Touches that Box2D has dropped between steps, and may find again in the next.
  std::vector<Report> interrupted;
};

}  // namespace platform
