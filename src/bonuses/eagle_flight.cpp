/*
 * Moves the eagle, one state per frame, from the nest to its removal. A touched eagle flies off in
 * PREPARE_TO_ATTACK, turns back, chases the first and then the last target, and leaves by
 * attackEndPosition; one that has lost its nest goes from FLY_AWAY straight to Leave. Targets can
 * vanish at any time, so the chase looks for new ones, and Aim moves the state on when there are
 * none.
 */
#include <algorithm>

#include "bonuses/eagle_action.h"
#include "platform/clock.h"
#include "platform/scene/scene.h"
#include "playfield/property.h"
#include "playfield/zombie.h"

namespace wex {
namespace {

using enum EagleAction::EAGLE_STATE;

constexpr float kSecondsOffScreen = 0.5f;

bool IsPrey(Ref<SceneObject> enemy) {
  const auto zombie = enemy->Get<Zombie>();
  return zombie && enemy->ActiveInScene() && zombie->CurrentStatus() != Zombie::Status::DEAD &&
         zombie->CurrentStatus() != Zombie::Status::CHASING_ZOMBIES;
}

/// One that has died meanwhile would lead the eagle to where the pool parks its zombies.
bool ShouldDrop(Ref<SceneObject> target) {
  // A target that has turned on the player is searched for anew, but IsPrey still admits it, so
  // the search may return the same zombie.
  return target && (!IsPrey(target) ||
                    target->Get<Zombie>()->CurrentStatus() == Zombie::Status::CHASING_PLAYER);
}

}  // namespace

void EagleAction::FrameStep() {
  switch (currentEagleState) {
    case NEST:
      return WaitForTouch();
    case FLY_AWAY:
      if (!FlyTo(flyAwayPosition, flyawaySpeed)) Leave();
      return;
    case PREPARE_TO_ATTACK:
      if (!FlyTo(flyAwayPosition, flyawaySpeed)) TurnBack();
      return;
    case ATTACKING_FIRST_TARGET:
      return ChaseFirstTarget();
    case ATTACKING_LAST_TARGET:
      return ChaseLastTarget();
    case ATTACK_FINISHED:
      if (!FlyTo(attackEndPosition, attackSpeed)) Leave();
      return;
    default:
      return;
  }
}

bool EagleAction::CanCollide() const {
  return currentEagleState == ATTACKING_FIRST_TARGET ||
         currentEagleState == ATTACKING_LAST_TARGET || currentEagleState == ATTACK_FINISHED;
}

bool EagleAction::FlyTo(Vec3 point, float speed) {
  // The exact comparison works because MoveTowards stops on the point and does not overshoot. The
  // frame that lands still returns true, and the next one returns false.
  if (Object().Position() == point) return false;
  Object().SetPosition(MoveTowards(Object().Position(), point, speed * platform::FrameTime()));
  UpdateEaglesPosition();
  // Outside the attack Aim returns the zero vector, so turning then would point the eagle at the
  // world's origin.
  if (CanCollide()) RotateEagle();
  return true;
}

void EagleAction::TurnBack() {
  // The state and the targets have to be set before SetAnimationController, which picks the
  // picture by state and turns it through Aim. Without prey, Aim moves the state on to
  // ATTACK_FINISHED there, and the eagle is removed after half a second wherever it has got to.
  currentEagleState = ATTACKING_FIRST_TARGET;
  GetTargets();
  SetAnimationController();
  TurnBoxCollier2DOn(true);
  if (!firstTarget) StartRoutine(OffScreenDelay(kSecondsOffScreen));
}

void EagleAction::ChaseFirstTarget() {
  if (!firstTarget || ShouldDrop(firstTarget)) GetTargets();
  if (!firstTarget) {
    // This turn also ends the state: with no first target, Aim goes on to the last target or to
    // the end of the attack.
    RotateEagle();
  } else if (!FlyTo(firstTarget->Position(), attackSpeed)) {
    currentEagleState = ATTACKING_LAST_TARGET;
  }
}

void EagleAction::ChaseLastTarget() {
  if (ShouldDrop(lastTarget)) GetLastTarget();
  if (!lastTarget || !FlyTo(lastTarget->Position(), attackSpeed)) {
    currentEagleState = ATTACK_FINISHED;
  }
}

void EagleAction::GetTargets() {
  firstTarget = lastTarget = nullptr;
  const auto enemies = platform::FindAllWithTag("Enemy");
  // Of just two, the second is looked at only when the first is a zombie too.
  if (enemies.size() == 2 && !enemies.front()->Get<Zombie>()) return;
  const auto first = std::ranges::find_if(enemies, IsPrey);
  if (first == enemies.end()) return;
  firstTarget = *first;
  GetLastTarget();
}

// Picks the last prey listed after the first target. With A, B, C and D all prey and B the first
// target, A is discarded on reaching B, C is overwritten, and D is left.
void EagleAction::GetLastTarget() {
  lastTarget = nullptr;
  for (const auto& enemy : platform::FindAllWithTag("Enemy")) {
    if (enemy == firstTarget) {
      lastTarget = nullptr;  // only those after the first count
    } else if (IsPrey(enemy)) {
      lastTarget = enemy;
    }
  }
}

Vec3 EagleAction::Aim() {
  if (currentEagleState == ATTACKING_FIRST_TARGET) {
    if (firstTarget) return firstTarget->Position();
    currentEagleState = ATTACKING_LAST_TARGET;
  }
  if (currentEagleState == ATTACKING_LAST_TARGET) {
    if (lastTarget) return lastTarget->Position();
    currentEagleState = ATTACK_FINISHED;
  }
  return currentEagleState == ATTACK_FINISHED ? attackEndPosition : Vec3{};
}

void EagleAction::AttackPrey(Ref<Zombie> zombieToAttack) {
  // Null comes from AttackFinished, when the strike has played out. A zombie that is neither
  // target is struck as well, but the state stays and the chase goes on.
  if (!zombieToAttack) return ShowGlide();
  ShowStrike();
  const Ref<SceneObject> prey = zombieToAttack->Object();
  if (prey == firstTarget) {
    currentEagleState = lastTarget ? ATTACKING_LAST_TARGET : ATTACK_FINISHED;
  } else if (prey == lastTarget) {
    currentEagleState = ATTACK_FINISHED;
  }
}

void EagleAction::AttackFinished(const std::string& /*finished*/) { AttackPrey(nullptr); }

void EagleAction::Leave() {
  currentEagleState = OFF_SCREEN;
  StartRoutine(OffScreenDelay(kSecondsOffScreen));
}

platform::Routine EagleAction::OffScreenDelay(float wait) {
  co_await platform::Seconds{wait};
  const auto building = nestSite ? nestSite->Get<Property>() : nullptr;
  // Another eagle may have taken over the building's EagleScript since, and its entry has to stay.
  if (building && building->EagleScript.Get() == this) building->EagleScript = nullptr;
  StopSounds();
  RemoveCopies();
  platform::Destroy(Object().Parent() ? Object().Parent() : Object());
}

}  // namespace wex
