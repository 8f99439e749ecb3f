/*
 * Turns a heading into what the player sees of a zombie: the rotator's angle, the blend of its
 * animation, its hue and the draw order of its parts. TurnTo() is the usual way in; it eases the
 * rotator towards a point while the figure takes its new facing at once. Facings end in
 * SetZombieAnimation(), which remembers the last one in zombieLastTOD and skips repeats. Other
 * code sets that field to UNKNOWN when the next facing must reach the animator even if it is the
 * same.
 */
#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/particles.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/float_pairs.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using Facing = Player::TypeOfDirection;

constexpr float kWalkingDustSpeed = 1;
constexpr float kWalkingDustDelay = 0.3f;
constexpr int kHighestOrderOfTheDead = 2;

/// By the number of the facing.
constexpr std::array<FloatPairs, 9> kBlends{
    {{0, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

struct Sector {
  float upTo;
  Facing facing;
};
/// Anticlockwise from straight up. The diagonals are the wider ones.
constexpr std::array<Sector, 8> kRotatorSectors{{{10, Facing::UP},
                                                 {80, Facing::UP_LEFT},
                                                 {100, Facing::LEFT},
                                                 {170, Facing::DOWN_LEFT},
                                                 {190, Facing::DOWN},
                                                 {260, Facing::DOWN_RIGHT},
                                                 {280, Facing::RIGHT},
                                                 {350, Facing::UP_RIGHT}}};

}  // namespace

void Zombie::TurnTo(Vec3 point) {
  CalculateImage(point);
  SetZombieAnimation(CalculateDirection(point));
}

// Covers a share of the remaining angle per frame, so the turn is quick at first and slows near
// its end. With a rotationSpeed of 5 and a frame of 0.02 s the share is 0.2: of 90 degrees left,
// 18 are turned now and 14.4 in the next frame.
void Zombie::CalculateImage(Vec3 locationToTarget) {
  const Vec3 towards = locationToTarget - Object().Position();
  const float heading = atan2f(towards.y, towards.x) * platform::kRadiansToDegrees +
                        static_cast<float>(look.RotatorAngle);
  const float share = platform::FrameTime() * static_cast<float>(look.rotationSpeed) * 2;
  rotator->SetRotation(platform::LerpAngle(rotator->Rotation(), heading, share));
}

Facing Zombie::CalculateDirection(Vec3 point) const {
  return WexHelper::CalculateDirection(point, Object().Position());
}

// The first sector whose upper bound is not exceeded wins, so the table must stay in ascending
// order. An angle of 45 passes 10 and stops at 80, UP_LEFT; 355 passes all of them and falls
// through to UP, which straddles zero.
Facing Zombie::CalculateDirection(float angle) {
  for (const Sector& sector : kRotatorSectors) {
    if (angle <= sector.upTo) return sector.facing;
  }
  return Facing::UP;
}

void Zombie::FaceAsRotator() { SetZombieAnimation(CalculateDirection(rotator->LocalRotation())); }

void Zombie::SetZombieAnimation(Facing tod) {
  const auto number = static_cast<std::size_t>(tod);
  const bool known = tod != Facing::UNKNOWN && number < kBlends.size();
  if (!known) {
    WexHelper::AddDebug("Zombie::SetZombieAnimation, Unknown direction, tod: " +
                        std::string(NameOf(tod)));
  }
  // This test comes after the check for an unknown facing, so a repeated unknown one is still
  // logged.
  if (tod == zombieLastTOD) return;
  const FloatPairs blend = known ? kBlends[number] : FloatPairs{};
  SetZombieDirection(blend.x, blend.y);
  zombieLastTOD = tod;
}

void Zombie::SetZombieDirection(float x, float y) {
  if (!animator) return;
  animator->SetFloat("X", x);
  animator->SetFloat("Y", y);
}

std::string Zombie::ControllerPathOf(int hue) {
  const std::string name = "Hue" + std::to_string(hue);
  return "Animations/Zombie/Zombie/" + name + "/ZombieBlendtree" + name;
}

// hueToUse goes before the argument, but a super zombie, or one with neither set, is coloured by
// its lives: 3 left gives variant 2. With no lives there is no such variant, hence the early
// return. The controller is loaded only when the variant differs from shownHue, and a hue that
// cannot be loaded falls back to hue 0.
bool Zombie::LoadAnimationController(int hue) {
  if (!animator || livesLeft == 0) return false;
  int variant = hueToUse != -1 ? hueToUse : hue;
  if (SuperZombie || variant == -1) variant = livesLeft - 1;
  if (std::exchange(shownHue, variant) != variant) {
    const platform::ControllerPtr controller = platform::LoadController(ControllerPathOf(variant));
    animator->SetController(controller ? controller
                                       : platform::LoadController(ControllerPathOf(0)));
  }
  return true;
}

// showsAttack mirrors the animator's flag so that LookingForPlayer() can tell whether the arms
// still have to be stopped.
void Zombie::IsZombieKilling(bool killing) {
  showsAttack = killing;
  if (animator) animator->SetBool("IsKilling", killing);
}

void Zombie::IsZombieDead(bool dead) {
  if (animator) animator->SetBool("IsDead", dead);
}

void Zombie::SortZombieSceneObjectLayers(bool dead) {
  const auto sort = [dead](const Ref<SceneObject>& part, int order) {
    const auto renderer = part ? part->Get<platform::Renderer>() : nullptr;
    if (!renderer) return;
    // The cap draws a corpse beneath the upper parts of the living: the head drops from 4 to 2,
    // while the shadow stays at 1.
    renderer->sortingOrder = dead ? std::min(order, kHighestOrderOfTheDead) : order;
    if (!dead) renderer->color = DontDestroy::FullOpacity;
  };
  sort(look.shadow, 1);
  sort(look.legLeft, 2);
  sort(look.legRight, 2);
  sort(look.armLeft, 2);
  sort(look.body, 3);
  sort(look.head, 4);
  sort(look.armRight, 5);

  if (!look.WalkingDust) return;
  if (const auto dust = look.WalkingDust->Get<platform::ParticleSystem>(); dust && !dead) {
    dust->startSpeed = kWalkingDustSpeed;
    dust->startDelay = kWalkingDustDelay;
  }
  look.WalkingDust->SetActive(!dead);
}

void Zombie::SetAnimationRotationSpeed(float playbackSpeed) {
  look.rotationAnimationSpeed = playbackSpeed;
  if (animator) animator->speed = playbackSpeed;
}

}  // namespace wex
