/*
 * Sets up the scenery that is there before a level is built, and gives the camera the builder with
 * what it needs. The buildings and trees are handed over as templates, while the two sets of
 * leaves and the trees' sound are objects created here, once. The backgrounds are loaded first,
 * because the "Background" object shows the last of them.
 */
#include "scenes/world/village.h"

#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "scenes/world/foliage.h"
#include "scenes/world/waves.h"
#include "session/initialise_game.h"

namespace wex {
namespace {

/// In the order of the level settings. The meadow is what the scene shows until a level is built.
constexpr const char* kBackgrounds[] = {"MarketSquare", "TwoBridges", "TwoRamps",
                                        "YorkHill",     "Eyebrows",   "Meadow"};

// Created inactive, and `playOnShown` is set, so the loop waits until the object is activated.
SceneObject& CreateTreeAudio() {
  SceneObject& object = platform::CreateObject("TreeAudio").SetActive(false);
  auto& source = object.Add<platform::AudioSource>();
  source.clip = platform::LoadAudioClip("Sounds/FX/trees_soft_rustle_loop");
  source.loop = true;
  source.playOnShown = true;
  source.volume = 0;  // until its tree has read the effects level
  return object;
}

}  // namespace

InitialiseGame& AddVillage(SceneObject& camera) {
  platform::ExpectSprites("Sprites/Effects");
  platform::ExpectSprites("Sprites/Figures/Effects");
  auto& builder = camera.Add<InitialiseGame>();
  // A level's index finds its picture by position, and `back()` below takes the meadow, so a new
  // level's background must go in before "Meadow".
  for (const char* name : kBackgrounds) {
    builder.backgroundSprites.push_back(
        platform::LoadSprite(std::string("Sprites/Backgrounds/") + name));
  }
  platform::CreateObject("Background")
      .Add<platform::SpriteRenderer>(builder.backgroundSprites.back())
      .SetSortingLayer("Background");
  platform::CreateObject("Grid");
  platform::CreateObject("Waves").Add<Waves>();

  builder.house = HouseTemplate();
  builder.church = ChurchTemplate();
  builder.well = WellTemplate();
  builder.wall = WallTemplate();
  builder.greenTree = GreenTreeTemplate();
  builder.orangeTree = OrangeTreeTemplate();
  builder.treeHalloween = HalloweenTreeTemplate();
  builder.levelLeaves = CreateLevelLeaves();
  builder.levelLeavesRed = CreateRedLevelLeaves();
  builder.treeAudio = CreateTreeAudio();
  return builder;
}

}  // namespace wex
