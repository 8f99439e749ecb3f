/*
 * Connects components and free functions to the run's `Simulation`. Showing or hiding a body or
 * collider adds or removes it there, while a move, a resize or a change of layer only marks the
 * object, to be taken up before the next step or query. Overlap queries build a Box2D shape in
 * world coordinates and pass it on.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/physics/simulation.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Body::OnShown() { PerRun<Simulation>().Add(*this); }

void Body::OnHidden() { PerRun<Simulation>().Remove(*this); }

void Body::OnMoved() { PerRun<Simulation>().MarkChanged(Object()); }

void Collider::SetOffset(Vec2 newOffset) {
  // `exchange` hands back the old value, so setting an equal one marks nothing.
  if (std::exchange(offset, newOffset) != newOffset) OnMoved();
}

void Collider::SetTrigger(bool on) {
  if (std::exchange(trigger, on) != on) OnMoved();
}

void Collider::Resize(Vec2 newSize) {
  if (std::exchange(size, newSize) != newSize) OnMoved();
}

Rect Collider::Bounds() const {
  const Affine& toWorld = Object().ToWorld();
  if (!round) return toWorld.Bounds(Rect::Around(offset, size));
  // A circle stays a circle under uneven scale and grows by the longer axis: radius 0.5 under a
  // scale of 2 by 1 becomes 1. `Simulation::Fit` does the same.
  const float stretch = std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
  return Rect::Around(toWorld.Point(offset), size * stretch);
}

void Collider::OnShown() { PerRun<Simulation>().Add(*this); }

void Collider::OnHidden() { PerRun<Simulation>().Remove(*this); }

void Collider::OnMoved() { PerRun<Simulation>().MarkChanged(Object()); }

void Collider::OnLayerChanged() { OnMoved(); }

void SetInteraction(std::string_view layerA, std::string_view layerB, Interaction interaction) {
  PerRun<Simulation>().SetInteraction(LayerNamed(layerA), LayerNamed(layerB), interaction);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  PerRun<Simulation>().Ignore(a, b, ignore);
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  // A Box2D ray does not report a shape that it starts inside, so those are looked for first. Of
  // several, the first in the list is taken, at distance 0.
  if (const auto around = OverlapPoint(origin, mask); !around.empty()) {
    return RayHit{around.front(), origin, 0};
  }
  return PerRun<Simulation>().CastRay(origin, origin + direction.Normalized() * length, mask);
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask) {
  return OverlapCircle(point, 0, mask);
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = radius;
  return PerRun<Simulation>().Overlapping(circle, mask);
}

std::vector<Ref<Collider>> OverlapRect(const Rect& area, LayerMask mask) {
  b2PolygonShape box;
  // Box2D expects positive half sizes, so the sign of the width and height is dropped.
  box.SetAsBox(fabsf(area.width) / 2, fabsf(area.height) / 2, {area.Centre().x, area.Centre().y},
               0);
  return PerRun<Simulation>().Overlapping(box, mask);
}

void frame::Simulate() { PerRun<Simulation>().Step(); }

void frame::InterpolateBodies() { PerRun<Simulation>().Interpolate(PhysicsStepFraction()); }

}  // namespace platform
