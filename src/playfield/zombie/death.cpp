/*
 * Takes lives from a zombie and carries out its death. Hits go through KillZombie, which makes the
 * zombie flinch while lives are left and otherwise ends it in Die; LoseAllLives repeats it. Die
 * marks the zombie dead, halts it and reports the score, then hides it at once or leaves that to a
 * delayed routine. Taps are judged by CanZombieBeKilled, which turns a selected syringe into an
 * injection.
 */
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "playfield/zombie.h"
#include "session/game_logic.h"

namespace wex {
namespace {

constexpr Vec3 kParkingPlace{-100, -100, -200};

}  // namespace

void Zombie::KillZombie(float delayDeath) {
  // A hit on a zombie with speed 0 takes no life.
  if (speed == 0 || currentStatus == Status::DEAD) return;
  PlayZombieHit(true);
  previousLivesLeft = livesLeft--;
  if (livesLeft > 0) {
    Flinch();
  } else {
    Die(delayDeath);
  }
}

void Zombie::LoseAllLives() {
  // Counts on a copy, since KillZombie may return without taking a life and a loop on livesLeft
  // would then never end.
  for (int lives = livesLeft; lives > 0; --lives) KillZombie(kDeathDelay);
}

void Zombie::Flinch() {
  LoadAnimationController();
  zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  SetZombieAnimation(CalculateDirection(Object().Position() + rotator->Up()));
  form.growthTParam = 0;
  CreateRisingScore();
  ReportHit(false);
}

void Zombie::Die(float delayDeath) {
  // Asked before the status becomes DEAD, which would hide that it was hunting.
  if (currentStatus == Status::CHASING_ZOMBIES) {
    score *= growth.superZombieLives;
    platform::Destroy(std::exchange(form.newRisingScoreText, nullptr));
  }
  currentStatus = Status::DEAD;
  speed = 0;
  Halt();
  // Must come before ExecuteAfterTime is started below, or it would stop that routine too.
  StopAllTasks();
  if (bc2d) {
    bc2d->SetEnabled(false);
    bc2d->SetTrigger(true);
  }
  ResetPropertyAttack();

  FindSession();
  if (gameLogic && bonusCarried != Bonus::TypeOfBonus::UNKNOWN) {
    const Vec3 position = Object().Position();
    gameLogic->InstantiateBonusItem(position.x, position.y, bonusCarried);
  }
  ReportHit(true);
  if (std::exchange(isMoving, false) && gameLogic) gameLogic->SetZombieWalking(false);
  StopSounds();
  RemoveDelegates();
  Dirty = true;

  CreateRisingScore();
  if (delayDeath <= 0) {
    Object().SetActive(false);
    return;
  }
  IsZombieDead(true);
  SortZombieSceneObjectLayers(true);
  StartRoutine(ExecuteAfterTime(delayDeath));
}

void Zombie::ReportHit(bool lastLife) {
  if (!gameLogic) return;
  const int kind = SuperZombie ? GameLogic::kSuperZombie : GameLogic::kNormalZombie;
  gameLogic->ZombieDead(Object().Name(), kind, score, lastLife);
}

platform::Routine Zombie::ExecuteAfterTime(float seconds) {
  co_await platform::Seconds{seconds};
  StopSounds();
  Object().SetActive(false).SetPosition(kParkingPlace);
}

bool Zombie::CanZombieBeKilled(Vec2 hitPosition) {
  if (livesLeft == 0 || (gameLogic && gameLogic->UnderGUI(hitPosition))) return false;
  if (currentStatus == Status::GROWING_SUPER_ZOMBIE || currentStatus == Status::CHASING_ZOMBIES) {
    PlaySound(sounds.dud);
    return false;
  }
  const bool syringe =
      gameLogic && gameLogic->CurrentlySelectedBonusType() == Bonus::TypeOfBonus::SYRINGE;
  if (!syringe || SuperZombie) return true;
  Inject(hitPosition);
  // The tap was spent on the injection, so it is not reported as a hit.
  return false;
}

void Zombie::Inject(Vec2 hitPosition) {
  const Ref<Bonus> syringe = gameLogic->CurrentlySelectedBonus()->Get<Bonus>();
  health += syringe->effectOnEnemiesHealth;
  gameLogic->UseBonusItem(platform::Camera::Main()->ScreenToWorld(hitPosition), true);
  // A dose that falls short still leaves the health raised, so doses add up.
  if (!CheckBonusEffectOnZombie()) return;
  gameLogic->UseUpCurrentBonus(syringe);
  syringe->SpendAt(Object().Position().Xy());
}

}  // namespace wex
