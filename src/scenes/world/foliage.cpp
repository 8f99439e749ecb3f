/*
 * Builds the village's trees and the loose leaves that blow between them. Each tree template runs
 * `BuildTree`, which puts together the sprites, the collider, the components and two leaf systems
 * that start switched off, then an animator to drive them. The clips find children by name, so
 * "Crown", "Shaken" and "Flying" must read the same where a child is added and where a clip names
 * it. The trees and the level's leaves both answer a trigger called "Gust"; only the trees answer
 * "Touched".
 */
#include "scenes/world/foliage.h"

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/veg.h"
#include "scenes/world/particles.h"
#include "scenes/world/see_through.h"
#include "scenes/world/village.h"
#include "session/flickering_light.h"
#include "session/touched.h"
#include "session/trees.h"

namespace wex {
namespace {

using platform::AnimationController;
using platform::Clip;
using platform::ParticleSystem;
using platform::Triggered;

const std::vector<Color> kGreenLeaves{Color::Hex(0x8fd070), Color::Hex(0xc4dc68)};
const std::vector<Color> kOrangeLeaves{Color::Hex(0xf09f38), Color::Hex(0xffd076)};
const std::vector<Color> kRedLeaves{Color::Hex(0xe0503a), Color::Hex(0xb8383c)};

constexpr Vec2 kCrownPivot{0, 1.11f};
constexpr Vec2 kCrownMiddle{0, 2.4f};
// Shared by the tree's clip and the flying leaves, so that the crowns bend for as long as leaves
// are thrown out.
constexpr float kGustLength = 3;

// Sets what all the leaves have in common. Callers adjust the system it returns, and may replace a
// default, as the shaken leaves do with `direction`.
ParticleSystem& AddLeaves(SceneObject& object, const std::vector<Color>& tints, float speed) {
  ParticleSystem& leaves = AddVillageParticles(object, "Leaf", tints);
  leaves.startSpeed = speed;
  leaves.speedFactor = {0.6f, 1};
  leaves.direction = {-25, 0};
  leaves.sway = 0.3f;
  leaves.scale = {0.7f, 1.1f};
  leaves.spin = {-160, 160};
  return leaves;
}

// A gust can cut in on any state, but a touch starts only from "Tree", so it never breaks off a
// gust. "Gust" and "Touched" both bring the crown to 1.5 degrees, where the "Tree" clip begins, so
// that it does not jump on the way back.
platform::ControllerPtr TreeController() {
  AnimationController controller;
  controller
      .AddState(Clip("Tree", 4.3f)
                    .Looping()
                    .Rotation("Crown", {{0, 1.5f}, {2.15f, -2}, {4.3f, 1.5f}})
                    .Switch("Shaken", {{0, false}}))
      .AddState(Clip("Gust", kGustLength)
                    .Rotation("Crown", {{0, 0},
                                        {0.5f, -11},
                                        {0.9f, -6},
                                        {1.3f, -13},
                                        {1.7f, -7},
                                        {2.1f, -10},
                                        {2.6f, 4},
                                        {kGustLength, 1.5f}})
                    .Event(0, "GustAnimiation"))
      .AddState(
          Clip("Touched", 1.2f)
              .Rotation("Crown",
                        {{0, 0}, {0.08f, 8}, {0.22f, -7}, {0.38f, 5}, {0.56f, -3}, {0.8f, 1.5f}})
              .Switch("Shaken", {{0, true}}))
      .AddTransition(AnimationController::kAnyState, "Gust", {Triggered("Gust")})
      .AddTransition("Tree", "Touched", {Triggered("Touched")})
      .AddTransitionAtEnd("Gust", "Tree")
      .AddTransitionAtEnd("Touched", "Tree");
  return platform::Share(std::move(controller));
}

/// A tree has three children: `Trees` takes a fourth for its sound.
void BuildTree(SceneObject& tree, const std::string& trunk, const std::string& crown,
               const std::vector<Color>& leaves) {
  tree.SetTag("Veg").SetLayer("Trees");
  tree.Add<platform::SortingGroup>().SetSorting("Default", kStandingOrder);
  tree.Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Trees/" + trunk));
  tree.Add<platform::CircleCollider>(0.35f, Vec2{0, 0.35f});
  tree.Add<Veg>();
  tree.Add<touched>();
  tree.Add<SeeThrough>(Rect::Around(kCrownMiddle, {2.8f, 2.4f}));
  tree.AddChild("Crown", kCrownPivot)
      .Add<platform::SpriteRenderer>(platform::LoadSprite("Sprites/Trees/" + crown))
      .sortingOrder = 1;

  ParticleSystem& shaken = AddLeaves(tree.AddChild("Shaken", kCrownMiddle), leaves, 1.8f);
  MakeOneBurst(shaken, 6);
  // Off until the "Touched" clip switches it on. The "Tree" clip switches it off again.
  shaken.Object().SetActive(false);
  shaken.area = {3, 1.5f};
  shaken.direction = {230, 310};
  shaken.lifetime = {0.8f, 1.1f};

  // At 7 leaves a second for 2 seconds, a gust tears off about 14. No clip switches this child on:
  // it is handed to `Trees` below, which the event at the start of the "Gust" clip calls.
  ParticleSystem& torn = AddLeaves(tree.AddChild("Gust", kCrownMiddle), leaves, 7);
  torn.Object().SetActive(false);
  torn.loop = false;
  torn.duration = 2;
  torn.rate = 7;
  torn.area = {2.5f, 2};
  torn.lifetime = {1.2f, 2};

  auto& trees = tree.Add<Trees>();
  trees.Particleeffect = torn.Object();
  tree.Add<platform::Animator>(TreeController()).On("GustAnimiation", [&trees] {
    trees.GustAnimiation();
  });
}

FlickeringLight& AddCandle(SceneObject& parent, std::string name, Vec2 position, float range) {
  SceneObject& candle = parent.AddChild(std::move(name), position);
  auto& light = candle.Add<platform::Light>();
  light.sortingOrder = -1;  // it lights the ground, and leaves the tree dark against it
  light.color = Color::Hex(0xff9a3c);
  light.intensity = 0.45f;
  light.range = range;
  auto& flicker = candle.Add<FlickeringLight>();
  flicker.scale = 3;
  flicker.speed = 9;
  flicker.positionOffset = 4;
  return flicker;
}

SceneObject& CreateLeaves(std::string name, const std::vector<Color>& tints) {
  constexpr Vec2 kVillage{54, 30};
  SceneObject& object = platform::CreateObject(std::move(name));

  // With 1.5 new leaves a second, each living 4 to 7 seconds, some 6 to 10 are in the air at a
  // time.
  ParticleSystem& drifting = AddLeaves(object.AddChild("Drifting"), tints, 1.6f);
  drifting.area = kVillage;
  drifting.rate = 1.5f;
  drifting.lifetime = {4, 7};

  ParticleSystem& flying = AddLeaves(object.AddChild("Flying", {-8, 2}), tints, 13);
  flying.Object().SetActive(false);
  flying.loop = false;
  flying.duration = kGustLength;
  flying.area = kVillage;
  flying.rate = 22;
  flying.lifetime = {1.2f, 2};

  // The "Gust" state outlasts the throwing by the longest life of a leaf: 3 + 2 = 5 seconds. Were
  // it to end at 3, switching "Flying" off would cut short the leaves still in the air. It reads
  // `flying.lifetime`, which must be set before this.
  AnimationController controller;
  controller.AddState(Clip("Calm", 1).Switch("Flying", {{0, false}}))
      .AddState(Clip("Gust", kGustLength + flying.lifetime.max).Switch("Flying", {{0, true}}))
      .AddTransition(AnimationController::kAnyState, "Gust", {Triggered("Gust")})
      .AddTransitionAtEnd("Gust", "Calm");
  object.Add<platform::Animator>(platform::Share(std::move(controller)));
  return object;
}

}  // namespace

Template GreenTreeTemplate() {
  return {"GreenTree",
          [](SceneObject& tree) { BuildTree(tree, "Trunk", "GreenCrown", kGreenLeaves); }};
}

Template OrangeTreeTemplate() {
  return {"OrangeTree",
          [](SceneObject& tree) { BuildTree(tree, "Trunk", "OrangeCrown", kOrangeLeaves); }};
}

Template HalloweenTreeTemplate() {
  return {"HalloweenTree", [](SceneObject& tree) {
            BuildTree(tree, "HalloweenTrunk", "HalloweenCrown", kRedLeaves);
            // The candles hang from the crown, so they swing with it and the tree itself keeps its
            // three children. Their positions count from the crown's pivot: the lantern at {1.33,
            // 0.55} is at {1.33, 1.66} from the tree's own origin.
            SceneObject& crown = *tree.FindChild("Crown");
            AddCandle(crown, "Lantern", {1.33f, 0.55f}, 2).MakeSourceStationary = true;
            AddCandle(crown, "Face", {0.3f, -0.7f}, 3);
          }};
}

SceneObject& CreateLevelLeaves() {
  return CreateLeaves("LevelLeaves", {kGreenLeaves[1], kOrangeLeaves[0], kOrangeLeaves[1]});
}

SceneObject& CreateRedLevelLeaves() { return CreateLeaves("LevelLeavesRed", kRedLeaves); }

}  // namespace wex
