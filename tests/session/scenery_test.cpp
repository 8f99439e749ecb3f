/*
 * Lets game time run in a scene and watches trees, smoke, fades, lantern light and clouds change
 * with it. The tests keep references to components and step time with RunFor or RunUntil, so the
 * waits add up and their order matters. Where the Halloween map is wanted, the skin is set after
 * PrepareRun and before the level starts.
 */
#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/graphics/particles.h"
#include "playfield/player.h"
#include "scenes/world/effects.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "session/cloud_animations.h"
#include "session/fade_script.h"
#include "session/flickering_light.h"
#include "session/trees.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using platform::Animator;
using platform::CreateObject;
using platform::Find;
using Scenery = Play;

TEST_F(Scenery, TreesRustleSoftlyUntilAGustTearsAtThem) {
  PrepareRun();
  // The leaves follow the map, whatever the player wears.
  UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_MAPS;
  StartEmptyLevel(0);
  const auto rustle = Find("TreeAudio")->Get<platform::AudioSource>();
  const auto tree = rustle->Object().Parent();
  SoundManager::Instance->SetSoundFXVolume(0.8f);
  EXPECT_TRUE(rustle->IsPlaying());
  // At rest the tree plays at a tenth of the effects volume, 0.8 giving 0.08; in a gust it plays
  // at the full 0.8.
  EXPECT_FLOAT_EQ(rustle->volume, 0.08f);
  EXPECT_FALSE(tree->Get<Trees>()->Particleeffect->Active());

  RunUntil([&] { return tree->Get<Animator>()->StateName() == "Gust"; }, 31s);
  EXPECT_FLOAT_EQ(rustle->volume, 0.8f);
  EXPECT_TRUE(tree->Get<Trees>()->Particleeffect->Active());
  EXPECT_EQ(Find("LevelLeavesRed")->Get<Animator>()->StateName(), "Gust");

  // Gusts come about every 30 seconds: after 29 the tree is at rest again, and 1.5 more bring the
  // next one. The sound is switched off in between, so that gust has to stay silent.
  RunFor(29s);
  EXPECT_EQ(tree->Get<Animator>()->StateName(), "Tree");
  SoundManager::Instance->SetSoundOn(false);
  RunFor(1.5s);
  EXPECT_EQ(tree->Get<Animator>()->StateName(), "Gust");
  EXPECT_EQ(rustle->volume, 0) << "the effects are switched off";
}

TEST_F(Scenery, ATreeShakesWhenThePlayerWalksIntoIt) {
  StartEmptyLevel(0);
  const auto tree = Find("OrangeTree(Clone)");
  Hero().Object().SetPosition(tree->Position() + Vec3{-2, 0.3f});
  const auto shakes = [&] { return tree->Get<Animator>()->StateName() == "Touched"; };
  WalkTo(tree->Position().Xy(), 2s, shakes);
  EXPECT_TRUE(shakes());
}

TEST_F(Scenery, SmokeDiesOut) {
  StartEmptyLevel(0);
  // A reference tests false once its object is destroyed. The first two puffs remove themselves,
  // while the orange one stays and merely runs out of particles.
  const Ref<SceneObject> poof = platform::Instantiate(PoofOfSmokeTemplate());
  const Ref<SceneObject> purple = platform::Instantiate(PurpleSmokeTemplate());
  const auto orange = platform::Instantiate(OrangeSmokeTemplate()).Get<platform::ParticleSystem>();
  RunFor(0.5s);
  EXPECT_TRUE(poof && purple && orange->IsAlive());
  RunFor(0.6s);
  EXPECT_FALSE(poof || purple || orange->IsAlive());
}

TEST_F(Scenery, AFadeFollowsGameTimeAndRemovesOnlyWhatFadedOut) {
  const auto addFade = [](bool out) -> Ref<platform::SpriteRenderer> {
    SceneObject& object = CreateObject("Fading");
    object.Add<FadeScript>().fadeOut = out;
    return object.Add<platform::SpriteRenderer>();
  };
  const auto going = addFade(true);
  const auto coming = addFade(false);
  RunFor(1s);
  platform::SetTimeScale(0);
  RunFor(5s);
  // A fade lasts 3 seconds, so one second leaves 2/3 or brings 1/3; the 5 seconds at time scale 0
  // add nothing.
  EXPECT_NEAR(going->color.a, 2 / 3.0f, 0.02f);
  EXPECT_NEAR(coming->color.a, 1 / 3.0f, 0.02f);
  platform::SetTimeScale(1);
  RunFor(2.1s);
  EXPECT_FALSE(going);
  EXPECT_EQ(coming->color.a, 1);
}

TEST_F(Scenery, ALanternKeepsFlickeringWithoutRunningAway) {
  PrepareRun();
  UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_MAPS;
  StartEmptyLevel(0);
  for (const auto& [name, wanders] : {std::pair{"Lantern", false}, {"Face", true}}) {
    const auto light = Find(name)->Get<platform::Light>();
    const Vec2 home = light->Object().LocalPosition().Xy();
    float furthest = 0;
    std::vector<float> ranges;
    for (int second = 0; second < 60; ++second) {
      RunFor(1s);
      ranges.push_back(light->range);
      furthest = std::max(furthest, Distance(home, light->Object().LocalPosition().Xy()));
      ASSERT_NEAR(light->intensity, 0.45f, 0.2f);
      ASSERT_NEAR(light->range, 2.5f, 1.5f);
    }
    // Samples from the last two seconds must still differ, which shows that the flicker has not
    // come to rest.
    EXPECT_NE(ranges[58], ranges[59]);
    EXPECT_EQ(furthest > 0, wanders);
    EXPECT_LT(furthest, 1);
  }
}

TEST_F(Scenery, ATreeGoesPaleWhileItHidesSomeone) {
  StartEmptyLevel(0);
  const auto tree = platform::FindWithTag("Veg");
  const auto opacityWithHeroAt = [&](Vec2 offset) {
    Hero().Object().SetPosition(tree->Position().Xy() + offset);
    RunFor(0.5s);
    return tree->Get<platform::SortingGroup>()->tint.a;
  };
  // Two units above the tree's position the hero is hidden behind it; one unit below, the hero
  // stands in front and the tint must be back at 1.
  EXPECT_LT(opacityWithHeroAt({0, 2}), 0.7f);
  EXPECT_EQ(opacityWithHeroAt({0, -1}), 1);
}

TEST_F(Scenery, EachClearedCloudShowsOneMoreLevelASecondLater) {
  PrepareRun();
  platform::AnimationController sky;
  // The controller has no transition for the cliff, so the cliff call leaves the state at
  // LakeClear.
  sky.AddState({"Cloudy", 1})
      .AddState({"LakeClear", 1})
      .AddTransition("Cloudy", "LakeClear", {platform::Triggered("RemoveLakeCloud")});
  SceneObject& map = CreateObject("Map");
  const auto& animator = map.Add<Animator>(platform::Share(sky));
  auto& clouds = map.Add<CloudAnimations>();

  // The two delays overlap. The lake counts one second from 0 and the cliff one from 0.5, so the
  // level shown is 1 at 0.5, 2 at 1.2 and 3 by 1.7, and that 3 outlasts the restart.
  clouds.RemoveLakeCloud();
  RunFor(0.5s);
  clouds.RemoveCliffCloud();
  EXPECT_EQ(animator.StateName(), "LakeClear");
  EXPECT_EQ(UserSettings::gamerMaxShownLevel, 1);
  RunFor(0.7s);
  EXPECT_EQ(UserSettings::gamerMaxShownLevel, 2);
  RunFor(0.5s);
  Restart();
  PrepareRun();
  EXPECT_EQ(UserSettings::gamerMaxShownLevel, 3);
}

}  // namespace
}  // namespace wex::testing
