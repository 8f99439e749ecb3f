/*
 * Keeps one Box2D body, the mirror, for each object that has a body or colliders in play. Changes
 * made by code are collected and taken over by `CatchUp`, which runs ahead of every step and
 * query. A step sends velocities in, advances the world, writes positions back and only then
 * delivers contacts, so handlers never run inside Box2D. Blocking pairs come from the world and
 * pairs that merely touch from `touches`; both go through `Queue`.
 */
#include "platform/physics/simulation.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D needs a polygon with some area, so a collider scaled to nothing still keeps this much.
constexpr float kSmallestHalfSize = 0.005f;
/// What moves further than this in one step has been put there, and is not drawn on the way.
constexpr float kLongestStride = 2;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

template <class Visit>
struct AreaVisitor : b2QueryCallback, Visit {
  explicit AreaVisitor(Visit visit) : Visit(visit) {}
  bool ReportFixture(b2Fixture* fixture) override {
    (*this)(fixture);
    // True asks for further fixtures; false would end the query at the first.
    return true;
  }
};

template <class Visit>
struct RayVisitor : b2RayCastCallback, Visit {
  explicit RayVisitor(Visit visit) : Visit(visit) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/,
                      float fraction) override {
    constexpr float kPassThrough = -1;
    // Returning the fraction cuts the ray off at this hit, so whatever is reported later is
    // nearer. -1 leaves the ray as it was.
    return (*this)(fixture, FromBox(point)) ? fraction : kPassThrough;
  }
};

}  // namespace

Simulation::Simulation() {
  world.SetAllowSleeping(false);
  // Box2D then looks for contacts only where bodies stand at each step, not along the way between.
  world.SetContinuousPhysics(false);
  world.SetContactListener(this);
  world.SetContactFilter(this);
}

void Simulation::Add(Body& body) {
  Solid& solid = SolidOf(body.Object());
  // If a body was there already, the solid is in `movers` and must not be listed twice.
  if (!std::exchange(solid.body, &body)) movers.push_back(&solid);
  // Both ends start here, so that the first `Interpolate` has no stride to draw.
  solid.stepStart = solid.stepEnd = body.Object().Position().Xy();
  MarkChanged(body.Object());
}

void Simulation::Remove(Body& body) {
  Solid& solid = SolidOf(body.Object());
  // Another body of the same object may have taken its place, and then stays.
  if (solid.body == &body) {
    solid.body = nullptr;
    std::erase(movers, &solid);
  }
  // `Interpolate` no longer visits this object, so an old offset would remain.
  body.Object().SetDrawOffset({});
  MarkChanged(body.Object());
  // Must come last, since it may destroy `solid`. Colliders that remain turn static at the next
  // `CatchUp`.
  DropIfEmpty(solid);
}

void Simulation::Add(Collider& collider) {
  Solid& solid = SolidOf(collider.Object());
  Shape& shape = solid.shapes.emplace_back();
  shape.collider = &collider;

  // Any shape of the right kind will do until it is fitted.
  b2CircleShape circle;
  b2PolygonShape box;
  box.SetAsBox(kSmallestHalfSize, kSmallestHalfSize);
  b2FixtureDef definition;
  definition.shape = collider.round ? static_cast<b2Shape*>(&circle) : &box;
  definition.friction = 0;
  // The fixture points back at its shape. The shapes are in a list, so the address holds while
  // others come and go.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
  shape.fixture = solid.mirror->CreateFixture(&definition);
  touches.Add(shape.fixture);
  MarkChanged(collider.Object());
}

void Simulation::Remove(Collider& collider) {
  Solid& solid = SolidOf(collider.Object());
  // The result is used untested: the collider must have been added before.
  const auto shape = std::ranges::find(solid.shapes, &collider, &Shape::collider);
  touches.Remove(shape->fixture);
  // Destroying the fixture can call `EndContact`, which reads the shape through it. So the shape
  // is erased after this, and the reports it queued are cleared after that.
  solid.mirror->DestroyFixture(shape->fixture);
  solid.shapes.erase(shape);
  // Its touches end unannounced.
  std::erase_if(interrupted,
                [&](const Report& each) { return each.a == collider || each.b == collider; });
  MarkChanged(collider.Object());
  DropIfEmpty(solid);
}

void Simulation::MarkChanged(const SceneObject& object) {
  // The position that `Step` writes came from the mirror and need not go back. Other objects
  // marked meanwhile still count.
  if (&object == beingMoved) return;
  const auto solid = solids.find(object.Serial());
  // The flag keeps a serial from being listed again until `CatchUp` clears it.
  if (solid != solids.end() && !std::exchange(solid->second.changed, true)) {
    changed.push_back(object.Serial());
  }
}

void Simulation::SetInteraction(int layerA, int layerB, Interaction interaction) {
  // Stored both ways round, so a lookup need not order the layers.
  interactions[layerA][layerB] = interactions[layerB][layerA] = interaction;
  for (auto& [serial, solid] : solids) {
    for (Shape& shape : solid.shapes) Refilter(shape);
  }
}

void Simulation::Ignore(Collider& a, Collider& b, bool ignore) {
  for (Collider* side : {&a, &b}) {
    // Clears the pair from both lists, and with it references to colliders that are gone, so
    // repeated calls do not pile up.
    std::erase_if(side->ignored, [&](const auto& each) { return !each || each == a || each == b; });
  }
  // One side is enough, as `InteractionOf` looks in both lists.
  if (ignore) a.ignored.emplace_back(b);
  if (const Shape* shape = ShapeOf(a)) Refilter(*shape);
}

void Simulation::Step() {
  // Before the velocities are set: a new mirror is static until this gives it its type, and Box2D
  // ignores the velocity of a static body.
  CatchUp();
  for (const Solid* solid : movers)
    solid->mirror->SetLinearVelocity(ToBox(solid->body->Velocity()));

  // From here `Queue` files contacts as this step's own and not as interrupted ones.
  stepping = true;
  touches.Update(
      [this](b2Fixture* a, b2Fixture* b) { return InteractionOf(a, b) == Interaction::Touch; },
      [this](b2Fixture* a, b2Fixture* b, bool begins) { Queue(a, b, begins); });
  world.Step(kPhysicsStepTime, kVelocityIterations, kPositionIterations);
  stepping = false;

  for (Solid* solid : movers) {
    // Read back because collisions may have changed it.
    solid->body->SetVelocity(FromBox(solid->mirror->GetLinearVelocity()));
    beingMoved = solid->object;
    solid->object->SetPosition(
        {FromBox(solid->mirror->GetPosition()), solid->object->Position().z});
    // Taken from the object and not the mirror, because `Interpolate` tests for exactly this
    // position to tell whether code has moved it since.
    solid->stepStart = std::exchange(solid->stepEnd, solid->object->Position().Xy());
  }
  beingMoved = nullptr;

  // What is still here was not found again, so its end is told, before the step's own reports. The
  // lists are emptied first, so that a handler which queues more does not alter the one being
  // walked.
  for (const Report& report : std::exchange(interrupted, {})) Deliver(report);
  for (const Report& report : std::exchange(reports, {})) Deliver(report);
}

void Simulation::Interpolate(float stepFraction) {
  for (Solid* solid : movers) {
    const Vec2 stride = solid->stepEnd - solid->stepStart;
    const bool walked =
        solid->object->Position().Xy() == solid->stepEnd && stride.Length() < kLongestStride;
    // The object already stands at the end of its stride, so it is drawn back from there: with a
    // stride of 1 and a fraction of 0.25 the offset is -0.75, a quarter of the way along.
    solid->object->SetDrawOffset(walked ? stride * (stepFraction - 1) : Vec2{});
  }
}

std::vector<Ref<Collider>> Simulation::Overlapping(const b2Shape& shape, LayerMask mask) {
  CatchUp();
  b2Transform identity;
  identity.SetIdentity();
  b2AABB bounds;
  shape.ComputeAABB(&bounds, identity, 0);

  std::vector<Ref<Collider>> found;
  AreaVisitor visitor([&](b2Fixture* fixture) {
    // The query goes by enlarged bounding boxes, so the shapes themselves are tested too. For
    // layer 3 the mask's bit 3 must be set.
    if ((mask >> ShapeOf(fixture).layer & 1) &&
        b2TestOverlap(&shape, 0, fixture->GetShape(), 0, identity,
                      fixture->GetBody()->GetTransform())) {
      found.emplace_back(ShapeOf(fixture).collider);
    }
  });
  world.QueryAABB(&visitor, bounds);
  // Box2D's order depends on its tree; the objects' serials make the result repeatable.
  std::ranges::stable_sort(found, {}, [](const auto& each) { return each->Object().Serial(); });
  return found;
}

std::optional<RayHit> Simulation::CastRay(Vec2 from, Vec2 to, LayerMask mask) {
  CatchUp();
  // Box2D asserts that a ray has some length.
  if (from == to) return std::nullopt;
  std::optional<RayHit> nearest;
  RayVisitor visitor([&](b2Fixture* fixture, Vec2 point) {
    if (!(mask >> ShapeOf(fixture).layer & 1)) return false;
    // Overwriting is right, as each accepted hit shortens the ray and the last is the nearest.
    nearest = RayHit{ShapeOf(fixture).collider, point, Distance(from, point)};
    return true;
  });
  world.RayCast(&visitor, ToBox(from), ToBox(to));
  return nearest;
}

Simulation::Shape& Simulation::ShapeOf(b2Fixture* fixture) {
  return *reinterpret_cast<Shape*>(fixture->GetUserData().pointer);  // NOLINT: Box2D's way
}

Simulation::Shape* Simulation::ShapeOf(const Collider& collider) {
  // A collider that is not running has no shape here, and the search below would find nothing to
  // point at.
  if (!collider.Running()) return nullptr;
  return &*std::ranges::find(SolidOf(collider.Object()).shapes, &collider, &Shape::collider);
}

Simulation::Solid& Simulation::SolidOf(SceneObject& object) {
  // Creates the entry on first use; `DropIfEmpty` takes it away again.
  Solid& solid = solids[object.Serial()];
  if (!solid.object) {
    b2BodyDef definition;
    definition.fixedRotation = true;
    definition.position = ToBox(object.Position().Xy());
    solid.object = &object;
    solid.mirror = world.CreateBody(&definition);
  }
  return solid;
}

void Simulation::DropIfEmpty(Solid& solid) {
  // The solid stays while it has a body or any shape. Otherwise the caller's reference is dead
  // after this.
  if (solid.body || !solid.shapes.empty()) return;
  world.DestroyBody(solid.mirror);
  solids.erase(solid.object->Serial());
}

void Simulation::CatchUp() {
  for (const std::uint64_t serial : changed) {
    // The solid may have been dropped since it was marked, so a missing serial is passed over.
    if (const auto solid = solids.find(serial); solid != solids.end()) CatchUp(solid->second);
  }
  changed.clear();
}

void Simulation::CatchUp(Solid& solid) {
  solid.changed = false;
  const Affine& toWorld = solid.object->ToWorld();
  for (Shape& shape : solid.shapes) {
    Fit(shape, toWorld);
    shape.fixture->SetSensor(shape.collider->trigger);
    // A new shape starts at layer 0, so on any other layer it is refiltered the first time too.
    if (std::exchange(shape.layer, solid.object->Layer()) != solid.object->Layer()) {
      Refilter(shape);
    }
  }
  const b2BodyType type = !solid.body             ? b2_staticBody
                          : solid.body->kinematic ? b2_kinematicBody
                                                  : b2_dynamicBody;
  if (type != solid.mirror->GetType()) touches.Refilter();
  solid.mirror->SetType(type);
  const b2MassData mass{.mass = 1, .center = {0, 0}, .I = 0};
  // After `SetType`, which works out the mass anew. With a fixed mass of 1, the number and size of
  // colliders do not change how a body is pushed.
  solid.mirror->SetMassData(&mass);
  // Last, because it also updates Box2D's bounding boxes, which fitting a shape in place leaves as
  // they were. The angle stays 0, since the shapes carry the rotation.
  solid.mirror->SetTransform(ToBox(toWorld.origin), 0);
}

void Simulation::Refilter(const Shape& shape) {
  shape.fixture->Refilter();
  touches.Refilter();
}

// In place: a new fixture would end the shape's touches and begin them again.
void Simulation::Fit(Shape& shape, const Affine& toWorld) {
  const Collider& collider = *shape.collider;
  // As a direction, the offset is turned and scaled but not shifted; the mirror's position
  // supplies the rest.
  const b2Vec2 centre = ToBox(toWorld.Direction(collider.offset));
  const float halfWidth = std::max(toWorld.xAxis.Length() * collider.size.x / 2, kSmallestHalfSize);
  const float halfHeight =
      std::max(toWorld.yAxis.Length() * collider.size.y / 2, kSmallestHalfSize);
  if (collider.round) {
    auto& circle = static_cast<b2CircleShape&>(*shape.fixture->GetShape());
    circle.m_p = centre;
    circle.m_radius = std::max(halfWidth, halfHeight);
  } else {
    static_cast<b2PolygonShape&>(*shape.fixture->GetShape())
        .SetAsBox(halfWidth, halfHeight, centre, atan2f(toWorld.xAxis.y, toWorld.xAxis.x));
  }
}

void Simulation::Queue(b2Fixture* a, b2Fixture* b, bool begins) {
  Report report{.a = ShapeOf(a).collider,
                .b = ShapeOf(b).collider,
                .begins = begins,
                .trigger = a->IsSensor() || b->IsSensor()};
  if (begins) {
    const auto samePair = [&](const Report& each) {
      return (each.a == report.a && each.b == report.b) ||
             (each.a == report.b && each.b == report.a);
    };
    // The touch was only interrupted, so neither its end nor this beginning is told. Box2D may
    // name the two the other way round, hence both orders.
    if (std::erase_if(interrupted, samePair) > 0) return;
    b2WorldManifold manifold;
    // Triggers report no points, and their normal stays zero.
    const int points = report.trigger ? 0 : Touches::Describe(a, b, manifold);
    if (points > 0) report.normal = FromBox(manifold.normal);
    for (int i = 0; i < points; ++i) report.points.push_back(FromBox(manifold.points[i]));
  }
  (stepping ? reports : interrupted).push_back(std::move(report));
}

void Simulation::Deliver(const Report& report) {
  // An earlier handler may have taken either out of play. Once one side is told, the other is too.
  if (!report.a || !report.b || !report.a->Running() || !report.b->Running()) return;
  const auto tell = [&](Ref<Collider> own, Ref<Collider> other, Vec2 normal) {
    // Tested anew for the second side, as the first side's handlers may have destroyed either.
    if (!own || !other) return;
    const Contact contact{other->Object(), own, other, report.points, normal};
    own->Object().Notify([&](Component& component) {
      // A component told earlier in this round may have destroyed the other collider.
      if (!other) return;
      if (report.trigger) {
        report.begins ? component.OnOverlapBegin(*other) : component.OnOverlapEnd(*other);
      } else {
        report.begins ? component.OnContactBegin(contact) : component.OnContactEnd(contact);
      }
    });
  };
  // The stored normal runs from a to b, while a contact's runs from the other towards its own:
  // turned for a, as it is for b.
  tell(report.a, report.b, -report.normal);
  tell(report.b, report.a, report.normal);
}

Interaction Simulation::InteractionOf(b2Fixture* a, b2Fixture* b) const {
  const Shape& first = ShapeOf(a);
  const Shape& second = ShapeOf(b);
  const auto ignores = [](const Shape& one, const Shape& other) {
    return std::ranges::count(one.collider->ignored, other.collider, &Ref<Collider>::Get) > 0;
  };
  // An ignored pair comes before whatever the layers say.
  if (ignores(first, second) || ignores(second, first)) return Interaction::Ignore;
  return interactions[first.layer][second.layer];
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Pairs that only touch are refused here, so the world never pushes them; `Step` has `touches`
  // report them.
  return InteractionOf(a, b) == Interaction::Block;
}

void Simulation::BeginContact(b2Contact* contact) {
  Queue(contact->GetFixtureA(), contact->GetFixtureB(), true);
}

void Simulation::EndContact(b2Contact* contact) {
  Queue(contact->GetFixtureA(), contact->GetFixtureB(), false);
}

}  // namespace platform
