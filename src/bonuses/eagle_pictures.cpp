/*
 * Shows the eagle in one of two ways: in the nest by its own animator and renderers, in the air by
 * copies of prefabs that follow it. Each change of picture hides the nest, removes the old copies
 * and makes new ones, so at most one eagle and one shadow exist at a time. The eagle's own object
 * stays in place as the thing that moves, and UpdateEaglesPosition and RotateEagle bring the
 * copies into line with it.
 */
#include "bonuses/eagle_action.h"
#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"

namespace wex {
namespace {

using enum EagleAction::EAGLE_STATE;
using platform::Animator;
using platform::SpriteRenderer;

// Indices into animatorSettings, and below into eaglePrefabs. Their order has to match that in
// which the two arrays are filled.
enum Setting { kNesting, kFlying, kAttacking };
enum Picture { kFlight, kAttack, kGlide, kStrike };

constexpr float kSizeOnTheChurch = 1.25f;
constexpr Vec2 kShadowOffset{-1.2f, -1.2f};
constexpr Color kShadowColour{0, 0, 0, 0.28f};
constexpr float kStrikeSeconds = 1;

Vec3 ScaleOf(const EagleAction::AnimatorSetting& setting) {
  return {setting.xScale, setting.yScale, 0};
}

void PointAt(Ref<SceneObject> picture, Vec3 aim) {
  if (!picture) return;
  const Vec3 way = aim - picture->Position();
  // The angle is measured from the right, but the pictures point upwards, hence the 90 degrees. A
  // target straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90, a quarter turn
  // clockwise.
  picture->SetRotation(atan2f(way.y, way.x) * platform::kRadiansToDegrees - 90);
}

}  // namespace

// States without a branch here, such as ATTACK_FINISHED, keep the picture they have.
void EagleAction::SetAnimationController() {
  if (currentEagleState == NEST) {
    const AnimatorSetting& nesting = animatorSettings[kNesting];
    ShowNest(true);
    Object().Get<Animator>()->SetController(nesting.controller);
    Object().SetLocalScale(ScaleOf(nesting) *
                           (currentNestSite == NEST_SITE::CHURCH ? kSizeOnTheChurch : 1));
  } else if (currentEagleState == FLY_AWAY || currentEagleState == PREPARE_TO_ATTACK) {
    ShowInTheAir(eaglePrefabs[kFlight], animatorSettings[kFlying], false);
  } else if (currentEagleState == ATTACKING_FIRST_TARGET ||
             currentEagleState == ATTACKING_LAST_TARGET) {
    ShowInTheAir(eaglePrefabs[kAttack], animatorSettings[kAttacking], true);
    RotateEagle();
  }
}

void EagleAction::ShowNest(bool show) {
  // Just the drawing is switched, not the object, whose FrameStep has to go on flying the eagle.
  // The first child must exist and have a renderer.
  Object().Get<Animator>()->SetEnabled(show);
  Object().Get<SpriteRenderer>()->SetEnabled(show);
  Object().Child(0).Get<SpriteRenderer>()->SetEnabled(show);
}

void EagleAction::ShowInTheAir(const Template& picture, const AnimatorSetting& setting,
                               bool withShadow) {
  ShowNest(false);
  // Has to come before the new copies are stored, or the old ones would stay on screen with
  // nothing left to remove them by.
  RemoveCopies();
  currentEaglePrefab = platform::Instantiate(picture).SetLocalScale(ScaleOf(setting));
  if (withShadow) {
    shadowEagle = platform::Instantiate(eaglePrefabs[kGlide]).SetLocalScale(ScaleOf(setting));
    const auto shade = shadowEagle->GetInChildren<SpriteRenderer>();
    shade->color = kShadowColour;
    // One step lower in the sorting order draws the shadow beneath the eagle.
    --shade->sortingOrder;
  }
  UpdateEaglesPosition();
}

void EagleAction::ShowStrike() {
  ShowInTheAir(eaglePrefabs[kStrike], animatorSettings[kAttacking], false);
  const auto animator = currentEaglePrefab->Get<Animator>();
  // A second into the clip the strike gives way to the glide. The eagle may be gone by then, so
  // the event holds a Ref and checks it.
  animator->AddEvent(animator->ClipName(), kStrikeSeconds, [eagle = Ref(this)] {
    if (eagle) eagle->AttackFinished("Spannered!!!");
  });
}

void EagleAction::ShowGlide() {
  ShowInTheAir(eaglePrefabs[kGlide], animatorSettings[kAttacking], true);
  RotateEagle();
}

void EagleAction::RemoveCopies() {
  platform::Destroy(std::exchange(currentEaglePrefab, nullptr));
  platform::Destroy(std::exchange(shadowEagle, nullptr));
}

/// Both share the eagle's depth, by which a pause takes it out of sight.
void EagleAction::UpdateEaglesPosition() {
  if (currentEaglePrefab) currentEaglePrefab->SetPosition(Object().Position());
  if (shadowEagle) shadowEagle->SetPosition(Object().Position() + kShadowOffset);
}

void EagleAction::RotateEagle() {
  // Asked once for both pictures, since Aim can move the state on. Each then turns from its own
  // position, so eagle and shadow may differ slightly in angle.
  const Vec3 aim = Aim();
  PointAt(currentEaglePrefab, aim);
  PointAt(shadowEagle, aim);
}

}  // namespace wex
