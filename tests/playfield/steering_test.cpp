#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "playfield/debug_components.h"
#include "playfield/entity.h"
#include "playfield/path_manager.h"
#include "playfield/steering_management.h"
#include "support/engine_test.h"

namespace wex::testing {
namespace {

using platform::Body;
using platform::CreateObject;

Entity& Mover(Vec2 at, float speed, Vec2 velocity = {}) {
  SceneObject& object = CreateObject("Mover", at);
  object.Add<Body>().SetVelocity(velocity);
  Entity& entity = object.Add<Entity>();
  entity.speed = speed;
  return entity;
}

using Steering = EngineTest;

TEST_F(Steering, ForcesAddUpAndTheHostsSpeedCapsThem) {
  SteeringManagement steering(Mover({}, 3));
  steering.seek({10, 0}, 2);
  steering.seek({1, 0}, 2);
  EXPECT_EQ(steering.Steering(), Vec3(100 + 50, 0));
  steering.update();
  EXPECT_EQ(steering.R2D->Velocity(), (Vec2{3, 0}));
  EXPECT_EQ(steering.doFlee({10, 0}), Vec3(-97, 0));

  steering.R2D = nullptr;
  EXPECT_EQ(steering.doSeek({10, 0}, 2), Vec3());
  steering.update();
  EXPECT_EQ(Logged("sm::u, r2d is null"), 1);
}

TEST_F(Steering, PursuitLeadsItsTargetAndNothingDividesByZero) {
  const SteeringManagement steering(Mover({}, 3));
  EXPECT_EQ(steering.doPursuit(Mover({0, 10}, 3, {1, 0})), steering.doSeek({3, 10}, 0));
  EXPECT_EQ(steering.doPursuit(Mover({0, 10}, 0, {1, 0})), Vec3(0, 100));
  EXPECT_EQ(steering.doEvade(Mover({0, 10}, 0)), Vec3(0, -100));
  EXPECT_EQ(SteeringManagement(Mover({4, 4}, 3, {1, 0})).doSeek({4, 4}, 0), Vec3());
}

TEST_F(Steering, AvoidancePushesAlongX) {
  const SteeringManagement rising(Mover({}, 3, {0, 2}));
  EXPECT_EQ(rising.doCollisionAvoidance({0, 2}), Vec3(150, 0));
  EXPECT_EQ(rising.doCollisionAvoidance({0, 5}), Vec3(-150, 0));
  EXPECT_EQ(rising.doCollisionAvoidanceOrg({0, 5}), Vec3(0, 12));
  EXPECT_EQ(SteeringManagement(Mover({}, 3)).doCollisionAvoidance({}), Vec3());
}

TEST_F(Steering, TheWanderTargetMovesAboutTheScreen) {
  auto& camera = CreateObject("Camera", {50, 50, -10}).Add<platform::Camera>(5.0f);
  SteeringManagement steering(Mover({0, -9}, 3));
  RunFor(1.4s);
  EXPECT_EQ(steering.doWander2(), Vec3(8, 6)) << "towards the origin, swung to the angle 0";
  RunFor(2.2s);
  EXPECT_TRUE(camera.View().Contains(steering.doWander(false).Xy()));
}

using Aids = EngineTest;

TEST_F(Aids, ThePathRegistryFindsByIndexAndName) {
  PathManager& paths = CreateObject("Paths").Add<PathManager>();
  const Ref<SceneObject> second = CreateObject("Second").Add<PathManager>().Object();
  RunFrames();
  EXPECT_FALSE(second);

  const auto lane = std::make_shared<Path>();
  lane->PathId = "lane";
  paths.AddPath(nullptr);
  paths.AddPath(std::make_shared<Path>());
  paths.AddPath(lane);
  EXPECT_EQ(PathManager::Instance->GetPath(1), lane);
  EXPECT_EQ(paths.GetPath("lane"), lane);
  EXPECT_FALSE(paths.GetPath(2) || paths.GetPath(-1) || paths.GetPath(""));
}

TEST_F(Aids, TheProbeSweepsUntilItFindsThePlayer) {
  CreateObject("Hero", {-3, 0}).SetTag("Player").SetLayer("Player").Add<platform::BoxCollider>();
  SceneObject& probe = CreateObject("Probe").Add<TestPlayerDetection>().Object();
  RunFor(3s);
  EXPECT_NEAR(probe.Rotation(), 79, 1);
  EXPECT_GT(Logged("TestPlayerDetection::Update, hit.collider.tag: Player"), 0);
}

TEST_F(Aids, ABlendedFigureLooksAboutEverySecond) {
  SceneObject& figure = CreateObject("Figure");
  figure.Add<platform::Animator>();
  figure.Add<BlendedAnimationController>();
  RunFor(3.5s);
  EXPECT_EQ(Logged("ChangeDirection, newX: "), 3);
}

}  // namespace
}  // namespace wex::testing
