/*
 * Lays down how a zombie is put together and sets up the flock object that works with them.
 * ZombieTemplate hands out BuildZombie as a recipe, not a finished object. BuildZombie gives the
 * object its physics, then its Zombie component with look, effects and sounds. CreateZombieManager
 * stores that template, and the ghost's, in the flock.
 */
#include "platform/audio/audio.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/global_flock.h"
#include "playfield/zombie.h"
#include "scenes/figures/figures.h"
#include "scenes/playfield/playfield.h"
#include "scenes/world/effects.h"
#include "scenes/world/village.h"

namespace wex {
namespace {

using platform::LoadAudioClip;

Zombie::Look AddFigure(SceneObject& object) {
  const figures::Rig rig = figures::AddZombieRig(object);
  // The sorting group has to come from AddZombieRig, as nothing else here adds one, so the rig
  // must be built first.
  object.Get<platform::SortingGroup>()->sortingOrder = kStandingOrder;
  // With RotatorAngle at -90, a heading of 90 degrees, straight along the y axis, leaves the
  // rotator unturned.
  object.AddChild("Rotator");
  return {
      .rotationSpeed = 5,
      // Headings count from the x axis, and the rotator looks along its y axis.
      .RotatorAngle = -90,
      .head = rig.head,
      .body = rig.body,
      .armLeft = rig.armLeft,
      .armRight = rig.armRight,
      .legLeft = rig.legLeft,
      .legRight = rig.legRight,
      .shadow = rig.shadow,
      .WalkingDust = object.AddChild(WalkingDustTemplate(), {0, figures::kZombieBounds.y}),
  };
}

void LoadSounds(Zombie::Sounds& sounds) {
  sounds.zombieWalkingAudio = LoadAudioClip("Sounds/FX/zombie_groan");
  sounds.propertyAttackAudio = LoadAudioClip("Sounds/FX/zombie_pounding_wall");
  sounds.zombieSplats = {
      LoadAudioClip("Sounds/FX/zombie_splat_1"), LoadAudioClip("Sounds/FX/zombie_splat_2"),
      LoadAudioClip("Sounds/FX/zombie_splat_3"), LoadAudioClip("Sounds/FX/zombie_splat_4"),
      LoadAudioClip("Sounds/FX/zombie_splat_5")};
  sounds.zombiePop = LoadAudioClip("Sounds/FX/zombie_pop");
  sounds.growing = LoadAudioClip("Sounds/FX/zombie_growing");
  sounds.shrinking = LoadAudioClip("Sounds/FX/zombie_shrinking");
  sounds.puff = LoadAudioClip("Sounds/FX/smoke_poof");
  sounds.dud = LoadAudioClip("Sounds/FX/dud");
}

void BuildZombie(SceneObject& object) {
  // Switched off before any component is added, so that the zombie is not live while half built.
  // The layer name must match the "Enemies" used in SetUpCollisions, or those rules would pass it
  // by.
  object.SetActive(false).SetTag("Enemy").SetLayer("Enemies");
  object.Add<platform::Body>();
  // Size and centre both come from the figure's bounds, as does the height of the walking dust, so
  // they change together.
  object.Add<platform::BoxCollider>(figures::kZombieBounds.Size(), figures::kZombieBounds.Centre());

  Zombie& zombie = object.Add<Zombie>();
  zombie.score = 50;
  zombie.rst = RisingTextTemplate();
  zombie.strength.attackStrength = 20;
  zombie.strength.propertyAttackStrength = 2;
  zombie.look = AddFigure(object);
  zombie.effects = {.dust = DustTemplate(),
                    .dirt = DirtTemplate(),
                    .superZombiePoofOfSmoke = PoofOfSmokeTemplate(),
                    .purpleSmokeGrowth = PurpleSmokeTemplate()};
  LoadSounds(zombie.sounds);
}

}  // namespace

Template ZombieTemplate() { return {"Zombie", BuildZombie}; }

SceneObject& CreateZombieManager() {
  SceneObject& object = platform::CreateObject("ZombieManager");
  GlobalFlock& flock = object.Add<GlobalFlock>();
  flock.zombieTemplate = ZombieTemplate();
  flock.zombieGhostTemplate = figures::GhostTemplate();
  flock.speed = 2.4f;
  flock.normalSpeed = 2.9f;
  flock.maxSpeed = 3.4f;
  return object;
}

}  // namespace wex
