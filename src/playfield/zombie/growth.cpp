/*
 * Makes super zombies, grows them and shrinks them again as they lose lives. SetAsSuperZombie and
 * CheckBonusEffectOnZombie set the growing status; GrowingSuperZombie then enlarges the figure
 * frame by frame until FinishGrowing picks what comes next. Growth and the easing after a hit
 * share form.growthTParam, which an injection and a flinch set back to 0.
 */
#include <algorithm>

#include "platform/scene/scene.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"

namespace wex {
namespace {

/// The syringe works on a zombie whose health it has raised above this.
constexpr int kSyringeThreshold = 1000;
constexpr float kSecondsToHandOver = 1;
constexpr float kSmokeAhead = 0.75f;

}  // namespace

bool Zombie::IsFriendlyZombie() const {
  return currentStatus == Status::CHASING_ZOMBIES ||
         (currentStatus == Status::GROWING_SUPER_ZOMBIE && !singlePlayerGame);
}

void Zombie::SetAsSuperZombie(bool super) {
  // Passing false does nothing; it does not turn a super zombie back.
  if (!super || SuperZombie) return;
  SuperZombie = true;
  currentStatus = Status::GROWING_SUPER_ZOMBIE;
  livesLeft = previousLivesLeft = growth.superZombieLives;
}

bool Zombie::CheckBonusEffectOnZombie() {
  // A health of exactly 1000 is not enough; 1001 is.
  if (health <= kSyringeThreshold || SuperZombie) return false;
  SuperZombie = true;
  currentStatus = Status::GROWING_SUPER_ZOMBIE;
  form.growthTParam = 0;
  // Without the smoke template there is no mark, and FinishGrowing then sends it on as if it had
  // not been injected.
  form.syringeMark = static_cast<bool>(effects.superZombiePoofOfSmoke);
  LoadAnimationController();
  zombieLastTOD = Player::TypeOfDirection::UNKNOWN;
  IsZombieKilling(false);
  ResetPropertyAttack();
  if (!singlePlayerGame) return true;

  if (form.syringeMark) {
    Object().SetLayer("FSZ");
    PuffSmoke(effects.purpleSmokeGrowth);
  } else {
    speed = kHuntSpeedFactor * normalSpeed;
  }
  PlaySound(sounds.growing);
  return true;
}

bool Zombie::GrowingSuperZombie() {
  if (!SuperZombie) return true;
  // Nothing steers it meanwhile.
  Halt();
  form.growthTParam += platform::FrameTime() * growth.growthSpeed;
  // The clamp below can yield superZombieSize itself, so this exact comparison can hold, in the
  // frame after full size is reached.
  if (Object().LocalScale().x == growth.superZombieSize) {
    FinishGrowing();
    return true;
  }
  // From 1.2 to 2, a parameter of 0.5 gives 1.6.
  const float size =
      platform::Lerp(growth.superZombieStartSize, growth.superZombieSize, form.growthTParam);
  SetSize(std::min(std::max(size, 1.0f), growth.superZombieSize));
  LoadAnimationController();
  return true;
}

void Zombie::FinishGrowing() {
  const bool injected = std::exchange(form.syringeMark, false);
  if (injected && singlePlayerGame) {
    BeginHunt();
  } else if (injected) {
    PuffSmoke(effects.superZombiePoofOfSmoke);
    StartRoutine(RemoveSuperZombie(kSecondsToHandOver));
  } else if (DontDestroy::Instance->IsInScreenExtent(Object().Position().Xy())) {
    currentStatus = Status::LOOKING_FOR_PLAYER;
    ResetPath(RouteRequest::NORMAL);
  } else {
    currentStatus = Status::HEADING_TO_EDGE_OF_MAP;
  }
}

bool Zombie::GrowingSuperZombieNew() {
  FaceAsRotator();
  return true;
}

void Zombie::PuffSmoke(const Template& smoke) {
  // Without a template the puff is still played.
  if (smoke) platform::Instantiate(smoke, Object().Position().Xy() + rotator->Up() * kSmokeAhead);
  PlaySound(sounds.puff);
}

platform::Routine Zombie::RemoveSuperZombie(float seconds) {
  co_await platform::Seconds{seconds};
  StopSounds();
  ResetPropertyAttack();
  if (gameLogic) {
    if (!DontDestroy::Instance->IsSinglePlayerGame()) gameLogic->AddZombie(true);
    gameLogic->removeZombie(Object().Name(), score, true);
  }
  Object().SetActive(false);
}

void Zombie::EaseSizeAfterHit() {
  const float size = Object().LocalScale().x;
  const float smallest = growth.superZombieStartSize;
  // While it grows, its size is the growth's to set.
  if (livesLeft < 0 || currentStatus == Status::GROWING_SUPER_ZOMBIE) return;
  if (livesLeft < previousLivesLeft && size > smallest) {
    // From 1.2 to 2 with 5 lives, each life is worth 0.16: with 4 left it eases from 1.84 to 1.68,
    // and the next hit goes on from 1.68.
    const float perLife =
        (growth.superZombieSize - smallest) / static_cast<float>(growth.superZombieLives);
    const float from = smallest + static_cast<float>(livesLeft) * perLife;
    form.growthTParam += platform::FrameTime() * growth.growthSpeed;
    SetSize(platform::Lerp(from, from - perLife, form.growthTParam));
    LoadAnimationController();
  } else if (livesLeft == 0 && size != smallest) {
    SetSize(smallest);
    SetPreviousLivesAndSpeed();
  }
}

void Zombie::SetPreviousLivesAndSpeed() {
  previousLivesLeft = livesLeft;
  if (livesLeft == 1) speed = maxSpeed;
  // Closes the gap to maxSpeed in shares: from speed 1 with a maximum of 3, 3 lives left give 2,
  // and then 2 lives left give 3.
  if (livesLeft > 1) speed += (maxSpeed - speed) / static_cast<float>(livesLeft - 1);
}

}  // namespace wex
