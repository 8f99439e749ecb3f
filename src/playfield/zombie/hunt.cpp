/*
 * Runs the hunt of an injected super zombie on the others, from its start to its end by popping or
 * shrinking back. BeginHunt sets up the countdown, the first target and a route; ChasingZombies
 * then either hunts or shrinks it in each frame. Hunt steers after form.targetZombie and replaces
 * it when it is dead or inactive, while MeetPrey strikes what the hunter touches. Both pop the
 * hunter when only its own life is left in play.
 */
#include "platform/device/numbers.h"
#include "platform/graphics/text.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/global_flock.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/rising_text.h"

namespace wex {
namespace {

constexpr float kRetargetSpeedFactor = 10;
constexpr int kCountdownFontSize = 15;
/// Above the top of the figure.
constexpr float kCountdownHeight = 1;

/// The hunter counts too.
int LivesInPlay() { return GlobalFlock::Instance->GetZombiesLeft(GlobalFlock::kLivesAndGhosts); }

}  // namespace

void Zombie::BeginHunt() {
  // Status and speed are set before PopMyself can run: KillZombie ignores a zombie with speed 0,
  // and Die multiplies the score only in this status.
  currentStatus = Status::CHASING_ZOMBIES;
  RenewContacts();
  speed = kHuntSpeedFactor * normalSpeed;
  // The hunter is counted, so fewer than 2 lives means there is nobody to chase.
  if (LivesInPlay() < 2) {
    PopMyself();
  } else {
    CreateCountdownText();
    GetTargetZombie(false);
    headingToLocationIndex = -1;
    ResetPath(RouteRequest::FRIENDLY);
  }
  FaceAsRotator();
}

bool Zombie::ChasingZombies() {
  // The countdown doubles as the phase: while it exists the hunt goes on, and once it is gone the
  // zombie shrinks. If rst is empty, no countdown is made and it shrinks at once.
  if (form.newRisingScoreText) {
    Hunt();
  } else {
    ShrinkBack();
  }
  // Hunt may have popped it in this very frame.
  if (currentStatus != Status::DEAD) WalkingZombie();
  return true;
}

void Zombie::Hunt() {
  float& secondsLeft = growth.howLongToKeepOnScreen;
  secondsLeft -= platform::FrameTime();
  ShowCountdown();

  // A reference to the field, so the checks below see the target that GetTargetZombie has just
  // chosen.
  const Ref<Zombie>& prey = form.targetZombie;
  if (prey && prey->currentStatus == Status::DEAD) {
    speed = normalSpeed;
    GetTargetZombie(true);
    return;
  }
  const int lives = LivesInPlay();
  if (lives == 1) {
    PopMyself();
    return;
  }
  if (lives > 1 && (!prey || !prey->Object().Active())) {
    GetTargetZombie(true);
    if (speed != normalSpeed) speed *= kRetargetSpeedFactor;
  }
  if (secondsLeft <= 0 || !prey) {
    EndHunt();
    return;
  }
  steeringManagement->reset();
  steeringManagement->pursuit(*prey);
  steeringManagement->update();
  TurnTo(prey->Object().Position());
}

void Zombie::ShowCountdown() {
  const SceneObject& countdown = *form.newRisingScoreText;
  const auto text = countdown.Get<RisingText>();
  if (!text) return;
  // The cast drops the fraction: 9.7 shows as 9s, and -0.5 still as 0s.
  if (const int seconds = static_cast<int>(growth.howLongToKeepOnScreen); seconds >= 0) {
    text->SetValue(std::to_string(seconds) + "s");
  }
  const Rect figure = bc2d->Bounds();
  const float width = countdown.Get<platform::TextMesh>()->Bounds().width;
  text->SetPosition(figure.Centre().x - width / 2, figure.Max().y + kCountdownHeight);
}

void Zombie::EndHunt() {
  platform::Destroy(std::exchange(form.newRisingScoreText, nullptr));
  speed = normalSpeed;
  // Nothing steers it while it shrinks.
  Halt();
  PlaySound(sounds.shrinking);
}

void Zombie::ShrinkBack() {
  const float size = Object().LocalScale().x - platform::FrameTime() * growth.growthSpeed;
  SetSize(std::max(size, growth.superZombieStartSize));
  // Tests the size before clamping: a step from 1.21 to 1.19 is set as 1.2 and ends the shrinking
  // in the same frame.
  if (size > growth.superZombieStartSize) return;
  currentStatus = Status::LOOKING_FOR_PLAYER;
  SuperZombie = false;
  if (singlePlayerGame) Object().SetLayer("Enemies");
  // Refilled so that a later hunt has its full time.
  growth.howLongToKeepOnScreen = birthright.howLongToKeepOnScreen;
  LoadAnimationController();
  headingToLocationIndex = -1;
  ResetPath(RouteRequest::NORMAL);
}

void Zombie::GetTargetZombie(bool dropCurrent) {
  if (dropCurrent) form.targetZombie = nullptr;
  if (form.targetZombie) return;
  float least = INFINITY;
  for (const Ref<Zombie>& other : platform::FindAllOfType<Zombie>()) {
    if (other.Get() == this || other->currentStatus == Status::DEAD || other->IsFriendlyZombie()) {
      continue;
    }
    const Vec2 position = other->Object().Position().Xy();
    const float distance = platform::Distance(position, Object().Position().Xy());
    // At equal distance the earlier find stays, and a zombie off the screen is passed over however
    // near it is.
    if (distance < least && DontDestroy::Instance->IsInScreenExtent(position)) {
      form.targetZombie = other;
      least = distance;
    }
  }
}

Ref<SceneObject> Zombie::TargetZombie() const {
  return form.targetZombie ? &form.targetZombie->Object() : nullptr;
}

void Zombie::MeetPrey(Zombie& other) {
  if (!other.IsFriendlyZombie()) {
    other.KillZombie(kDeathDelay);
    // Zombies pass through each other, so nothing else would part the two for another blow.
    if (other.livesLeft > 0) RenewContacts();
  }
  // Meeting another zombie on the way does not change the target.
  if (form.targetZombie && form.targetZombie.Get() != &other) return;
  GetTargetZombie(true);
  if (!form.targetZombie && LivesInPlay() == 1) PopMyself();
}

void Zombie::PopMyself() {
  PlaySound(sounds.zombiePop);
  RemoveBody();
  KillZombie(kDeathDelay);
  growth.howLongToKeepOnScreen = birthright.howLongToKeepOnScreen;
}

void Zombie::CreateCountdownText() {
  if (!rst) return;
  platform::DestroyNow(form.newRisingScoreText);
  SceneObject& countdown = platform::Instantiate(rst, Object().Position());
  form.newRisingScoreText = countdown.SetParent(Object()).SetActive(true);
  const Ref<RisingText> text = countdown.Get<RisingText>();
  if (!text) return;
  text->playAudioOnLaunch = true;
  text->fading = false;
  text->floatVelocity = 0;
  text->SetValue(platform::FormatFloat(growth.howLongToKeepOnScreen));
  text->SetTextPosition(RisingText::TextPosition::TOP_CENTRE);
  text->SetFontSize(kCountdownFontSize);
  text->SetColor(0, 0, 1, 1);
  // Pure blue is lost in the usual dark outline.
  countdown.Get<platform::TextMesh>()->style.outlineColor = Color{};
}

/// With its collider off for a moment, whatever it is touching counts as met anew.
void Zombie::RenewContacts() {
  constexpr float kMoment = 0.1f;
  // A collider that is already off, as after Die, must stay off; the routine would switch it back
  // on.
  if (!bc2d || !bc2d->Enabled()) return;
  bc2d->SetEnabled(false);
  StartRoutine(SetTrigger(kMoment, true));
}

platform::Routine Zombie::SetTrigger(float wait, bool set) {
  co_await platform::Seconds{wait};
  WexHelper::AddDebug("Zombie::SetTrigger, wait: " + platform::FormatFloat(wait) +
                      ", set: " + platform::BoolText(set));
  if (bc2d) bc2d->SetEnabled(set);
}

}  // namespace wex
