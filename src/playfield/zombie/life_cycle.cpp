/*
 * Brings a zombie to life, wipes it for another life, and holds or releases its movement. Starting
 * values are copied once into birthright, and a reset reads them back, so what one life changed
 * does not carry over to the next. The reset clears the old life first, then settles status, lives
 * and hue, and from these rebuilds size, animation, draw order and body. OnStarted() later leaves
 * the zombie heading for the edge of the map or lets it grow as a super zombie.
 */
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"

namespace wex {
namespace {

constexpr int kStrengthDriftPercent = 30;
/// The fifth hue is the super zombie's.
constexpr int kOrdinaryHues = 4;

}  // namespace

// The copy into birthright comes first because ResetZombie() reads it back into the live fields.
// Rotator and steering must exist by then too: the reset uses both without a null test.
void Zombie::OnCreated() {
  birthright = {score, health, growth.howLongToKeepOnScreen, look.rotationAnimationSpeed,
                strength.attackStrength};
  rotator = Object().Child(kRotatorIndex);
  animator = Object().Get<platform::Animator>();
  bc2d = Object().Get<platform::BoxCollider>();
  steeringManagement.emplace(*this);
  ResetZombie(livesLeft, false);
}

void Zombie::OnStarted() {
  FindSession();
  GetAnyPaths();
  // Its first frame may come after a tap or a contact has already decided its fate.
  if (currentStatus != Status::HEADING_TO_EDGE_OF_MAP) return;
  SetSize(growth.superZombieStartSize);
  if (SuperZombie) {
    LoadAnimationController();
    zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
    currentStatus = Status::GROWING_SUPER_ZOMBIE;
  }
}

void Zombie::OnShown() {
  if (!player) player = platform::FindWithTag("Player");
}

void Zombie::ResetZombie(int lives, bool isASuperZombie) {
  ForgetLastLife();
  Dirty = true;
  Object().SetLayer("Enemies");
  FindSession();
  GetAnyPaths();

  // Around the template's strength: drawn around the last one, it would wander off for ever.
  const int drift = kStrengthDriftPercent * birthright.attackStrength / 100;
  // The division is in whole numbers: a strength of 10 gives a drift of 3 and so a draw from 7 to
  // 13, while a strength of 3 or less gives a drift of 0 and never varies. The + 1 lets the upper
  // end be drawn.
  strength.attackStrength = birthright.attackStrength + platform::RandomInt(-drift, drift + 1);
  siege.attackTime = platform::Now();
  currentStatus = Status::HEADING_TO_EDGE_OF_MAP;
  SuperZombie = isASuperZombie;
  livesLeft = previousLivesLeft = SuperZombie ? growth.superZombieLives : lives;
  // Needs livesLeft from the line above: a super zombie with 5 lives gets hue 4, the fifth.
  hueToUse = SuperZombie ? livesLeft - 1 : platform::RandomInt(0, kOrdinaryHues);

  SetSize(growth.superZombieStartSize * (SuperZombie ? growth.superZombieSize : 1));
  LoadAnimationController();
  IsZombieKilling(false);
  IsZombieDead(false);
  SortZombieSceneObjectLayers(false);
  FaceAsRotator();

  EnsureBody();
  if (bc2d) {
    bc2d->SetTrigger(false);
    bc2d->SetEnabled(true);
  }
}

// The attack is called off while siege still names the building and the debris. Emptied first,
// siege would leave the building marked as attacked and the debris lying in the scene.
void Zombie::ForgetLastLife() {
  StopAllTasks();
  StopSounds();
  ResetPropertyAttack();
  ResetPath(RouteRequest::NONE);
  awaitingRoute = false;
  platform::DestroyNow(form.newRisingScoreText);
  form = {};
  siege = {};
  currentTarget = nullptr;
  headingToLocationIndex = -1;
  isMoving = false;
  isOnScreen = false;
  Halt();
  pausedVelocity = {};

  score = birthright.score;
  health = birthright.health;
  growth.howLongToKeepOnScreen = birthright.howLongToKeepOnScreen;
  SetAnimationRotationSpeed(birthright.rotationAnimationSpeed);
}

void Zombie::FindSession() {
  const Ref<DontDestroy> store = DontDestroy::Instance;
  if (!store) {
    if (!gameLogic) WexHelper::AddDebug("Z::rz, not able to set the gameLogic");
    return;
  }
  singlePlayerGame = store->IsSinglePlayerGame();
  if (!gameLogic) gameLogic = store->CurrentGameLogic;
  if (!store->CurrentPlayer) player = WexHelper::GetPlayer();
}

// Takes up again the body that RemoveBody() switched off, and adds one only if the object has
// none.
void Zombie::EnsureBody() {
  if (!r2d) r2d = Object().Get<platform::Body>();
  if (!r2d) r2d = Object().Add<platform::Body>();
  r2d->SetEnabled(true);
  if (!steeringManagement->R2D) steeringManagement->R2D = r2d;
}

// Switched off rather than destroyed, which would wait for the end of the frame: by then the zombie
// may have been placed again.
void Zombie::RemoveBody() {
  Halt();
  if (r2d) r2d->SetEnabled(false);
}

void Zombie::Halt() {
  if (r2d) r2d->SetVelocity({});
}

void Zombie::SetSize(float size) {
  const Vec3 scale{size, size, 0};
  if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
}

// Only a velocity other than zero is stored, so a second call with false does not overwrite the
// held one with the zero left by the first.
void Zombie::SetCanMove(bool move) {
  if (r2d && move) {
    r2d->SetVelocity(pausedVelocity);
  } else if (r2d && r2d->Velocity() != Vec2{}) {
    pausedVelocity = r2d->Velocity();
    Halt();
  }
  // One that stands still does not walk on the spot.
  if (animator) animator->speed = move ? look.rotationAnimationSpeed : 0;
  Entity::SetCanMove(move);
}

void Zombie::StayAlive() {
  platform::KeepAcrossScenes(Object());
  StopChildrenBeingDestroyed();
}

void Zombie::StopChildrenBeingDestroyed() {
  for (const Ref<SceneObject>& part : {look.head, look.body, look.armLeft, look.armRight,
                                       look.legLeft, look.legRight, look.shadow, rotator}) {
    if (part) platform::KeepAcrossScenes(*part);
  }
}

}  // namespace wex
