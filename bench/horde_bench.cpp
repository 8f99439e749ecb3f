#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>

#include "platform/clock.h"
#include "platform/physics/physics.h"
#include "playfield/property.h"
#include "playfield/zombie.h"
#include "report.h"
#include "stage.h"

namespace wex::bench {
namespace {

using namespace std::chrono_literals;
using platform::Collider;
using platform::FindAllOfType;

/// The zombies and buildings as they are now, in Box2D alone. Zombies touch and do not push, so
/// their pairs are refused before Box2D makes a contact of them, as the game refuses them.
class BareWorld : private b2ContactFilter {
 public:
  BareWorld() {
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    world.SetContactFilter(this);
    for (const auto& building : FindAllOfType<Property>())
      AddBox(building->Object(), b2_staticBody);
    for (const auto& zombie : FindAllOfType<Zombie>()) {
      const Vec2 velocity = zombie->Object().Get<platform::Body>()->Velocity();
      AddBox(zombie->Object(), b2_dynamicBody)->SetLinearVelocity({velocity.x, velocity.y});
    }
    // The first step finds every contact anew.
    Step();
  }

  void Step() { world.Step(platform::kPhysicsStepTime, 8, 3); }

 private:
  b2Body* AddBox(const SceneObject& object, b2BodyType type) {
    const Rect bounds = object.Get<Collider>()->Bounds();
    b2BodyDef definition;
    definition.type = type;
    definition.fixedRotation = true;
    definition.position = {bounds.Centre().x, bounds.Centre().y};
    b2PolygonShape box;
    box.SetAsBox(bounds.width / 2, bounds.height / 2);
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&box, 1)->SetFriction(0);
    return body;
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return a->GetBody()->GetType() != b->GetBody()->GetType();
  }

  b2World world{{0, 0}};
};

/// A frame of play takes 50 steps a second over 60 frames.
constexpr double kStepsPerFrame =
    static_cast<double>(platform::kPhysicsStepsPerSecond) / platform::kFramesPerSecond;

/// Milliseconds, both for one frame.
struct Costs {
  double frame = 0;
  double bareSteps = 0;
};

class Siege : public Stage {
 public:
  // The fight changes as it goes on, so both are timed in turns, over the same stretch of it.
  Costs Measure(int zombies) {
    constexpr int kTurns = 21;
    StartSiege(zombies);

    std::vector<double> frames;
    std::vector<double> steps;
    for (int turn = 0; turn < kTurns; ++turn) {
      BareWorld bare;
      steps.push_back(MillisecondsEach(25, [&] { bare.Step(); }) * kStepsPerFrame);
      frames.push_back(MillisecondsEach(30, [&] { RunFrames(); }));
    }
    std::ranges::sort(frames);
    std::ranges::sort(steps);
    return {frames[kTurns / 2], steps[kTurns / 2]};
  }

 private:
  static double MillisecondsEach(int count, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) work();
    return (std::chrono::steady_clock::now() - start) / 1.0ms / count;
  }
};

void MeasureHorde() {
  // The best of a few runs in turn, so that a busy moment of the machine tilts no ratio.
  constexpr int kRuns = 3;
  Costs few{INFINITY};
  Costs many{INFINITY};
  for (int run = 0; run < kRuns; ++run) {
    few = std::ranges::min(few, Siege().Measure(50), {}, &Costs::frame);
    many = std::ranges::min(many, Siege().Measure(250), {}, &Costs::frame);
  }
  const std::string what = "A frame with 250 zombies, not drawn";
  Report({what, many.frame, "bare Box2D steps of the same bodies", many.bareSteps, "ms", 10});
  Report({what, many.frame, "the frame with 50", few.frame, "ms", 6});
}

const bool kAdded = Add("horde", MeasureHorde);

}  // namespace
}  // namespace wex::bench
