/*
 * Turns changes of a building's health into images, dust, score and sound. AdjustHealth drives it:
 * the base class changes the health, ShowRepair and ShowDamage pick a stage and its image, and
 * Collapse runs when a standing building reaches zero. Each step of damage also starts the dust,
 * which FrameStep later switches off. OnStarted must have recorded the full health first, since
 * the stages are shares of it.
 */
#include "playfield/property.h"

#include <algorithm>

#include "bonuses/eagle_action.h"
#include "platform/animation/animator.h"
#include "platform/graphics/particles.h"
#include "platform/physics/physics.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "session/game_logic.h"
#include "session/rising_text.h"

namespace wex {
namespace {

constexpr double kNearlyWhole = 0.95;
constexpr double kHalf = 0.5;
constexpr platform::Ticks kDustTime = 4 * platform::kTicksPerSecond;
constexpr int kDustSystems = 2;
/// Beneath whatever stands on it.
constexpr int kRubbleOrder = 1;

}  // namespace

void Property::OnCreated() {
  if (buildingDamageDust) buildingDamageDust->SetActive(false);
  animator = Object().Get<platform::Animator>();
  sprite = Object().Get<platform::SpriteRenderer>();
}

void Property::OnStarted() { startHealth = health; }

void Property::FrameStep() {
  // StartDust raises the flag only when there is a dust object, so the call below makes no check
  // of its own.
  if (!buildingDust || platform::Now() <= dustStarted + kDustTime) return;
  buildingDust = false;
  buildingDamageDust->SetActive(false);
}

void Property::AdjustHealth(int adjustBy) {
  const bool stood = health > 0;
  Entity::AdjustHealth(adjustBy);
  if (adjustBy > 0) ShowRepair();
  // The session counts every fall that it is told of.
  if (!stood && health == 0) return;
  // Runs after a repair too, and so corrects ShowRepair, which knows only two stages. With a start
  // of 100 and all images set, a repair from 30 to 40 first gives DAMAGE_LEVEL_1 and then, as 40
  // is below 50, DAMAGE_LEVEL_2.
  ShowDamage();
  if (health == 0) Collapse();
}

void Property::IsAttacked(bool attacked) {
  if (animator) animator->SetBool("Attacking", attacked);
}

void Property::SkinsChanged() {
  if (const auto renderer = Object().Get<platform::SpriteRenderer>()) {
    renderer->sprite = firstStateImage;
  }
}

void Property::ShowRepair() {
  // Out of 100, 96 counts as whole and 95 does not.
  const bool whole = health > startHealth * kNearlyWhole;
  propStage = whole ? PROPERTY_STAGE::INITIAL : PROPERTY_STAGE::DAMAGE_LEVEL_1;
  Show(whole ? firstStateImage : secondStateImage);
}

void Property::ShowDamage() {
  // One call moves at most one stage: a hit from 100 to 30 gives DAMAGE_LEVEL_1, and only the next
  // one DAMAGE_LEVEL_2.
  if (!secondStateImage) {
    // Both are ints: without the casts, 60 / 100 would be 0 and not an alpha of 0.6.
    const float share = static_cast<float>(health) / static_cast<float>(startHealth);
    if (sprite) sprite->color = Color{}.WithAlpha(share);
  } else if (propStage == PROPERTY_STAGE::DAMAGE_LEVEL_1 && health < startHealth * kHalf &&
             thirdStateImage) {
    EnterDamageStage(PROPERTY_STAGE::DAMAGE_LEVEL_2, thirdStateImage);
  } else if (propStage == PROPERTY_STAGE::INITIAL && health < startHealth * kNearlyWhole) {
    EnterDamageStage(PROPERTY_STAGE::DAMAGE_LEVEL_1, secondStateImage);
  }
}

void Property::Collapse() {
  if (propStage == PROPERTY_STAGE::DAMAGE_LEVEL_2 && finalStateImage) {
    IsAttacked(false);
    EnterDamageStage(PROPERTY_STAGE::DAMAGE_LEVEL_FINAL, finalStateImage);
  }
  if (EagleScript) EagleScript->NestSiteDestroyed();
  Show(finalStateImage);
  if (const auto box = Object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (const auto group = Object().Get<platform::SortingGroup>()) group->sortingOrder = kRubbleOrder;
  if (sprite) sprite->sortingOrder = kRubbleOrder;

  if (const auto store = DontDestroy::Instance; store && store->CurrentGameLogic) {
    store->CurrentGameLogic->AddScore(score);
    store->CurrentGameLogic->PropertyDestroyed(Object());
  }
  const Ref<RisingText> text = CreateRisingScore();
  // Without a text there is neither sound nor tint.
  if (!text) return;
  SoundManager::Instance->PlaySingleInPool(destroyedAudioClip, false);
  if (damageColor != Color{0, 0, 0, 0}) {
    text->SetColor(damageColor.r, damageColor.g, damageColor.b, 1);
  }
}

void Property::EnterDamageStage(PROPERTY_STAGE stage, const SpritePtr& image) {
  propStage = stage;
  Show(image);
  StartDust();
}

void Property::Show(const SpritePtr& image) {
  if (sprite && image) sprite->sprite = image;
}

void Property::StartDust() {
  if (!buildingDamageDust) return;
  buildingDamageDust->SetActive(true);
  const int systems = std::min(kDustSystems, buildingDamageDust->ChildCount());
  for (int i = 0; i < systems; ++i) {
    if (const auto dust = buildingDamageDust->Child(i).Get<platform::ParticleSystem>())
      dust->Play();
  }
  // A new stage restarts the time, so the dust lasts four seconds from the latest one.
  dustStarted = platform::Now();
  buildingDust = true;
}

}  // namespace wex
