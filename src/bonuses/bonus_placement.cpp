/*
 * Carries a bonus item from being aimed, through being placed, to its effect. Aiming and acting
 * share one object, newBonusAction, made from the BonusAction template when first wanted. For the
 * kinds with a reticle that object is the reticle itself, and later moves are passed on to it.
 * Once placed, the item acts at once or after a wait, and CarryOutGameAction comes last, when the
 * effect has had its time on screen.
 */
#include "bonuses/bonus.h"
#include "bonuses/range.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "services/user_settings.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using enum Bonus::TypeOfBonus;

constexpr float kReticleOpacity = 0.5f;

void RescueMilo() {
  // The exchange sets the flag and returns its old value, so the setting is saved on the first
  // rescue only.
  if (std::exchange(UserSettings::gamerSecretNeighbourSaved, true)) return;
  UserSettings::SaveGamerSpecialBoolValue(true, UserSettings::gamerSecretNeighbourSavedConst);
}

}  // namespace

bool Bonus::HasReticle() const {
  return bonusType == BLUNDER_BUSS || bonusType == SUB_MACHINE_GUN ||
         bonusType == SILENCED_PISTOL || bonusType == ARTILLERY;
}

Ref<Range> Bonus::Reticle() const {
  return newBonusAction ? newBonusAction->Get<Range>() : nullptr;
}

void Bonus::MakeEffectObject(Vec2 position) {
  // Does nothing while an effect object exists, so aiming, placing and acting can each ask for it
  // without making a second.
  if (BonusAction && !newBonusAction) newBonusAction = platform::Instantiate(BonusAction, position);
}

void Bonus::SetPreAction(Vec3 position, bool visible) {
  if (!HasReticle()) {
    // Any other effect starts as soon as it is made, which putting an item back must not do.
    if (visible) MakeEffectObject(position.Xy());
    return;
  }
  // Has to be read before the object is made. Opacity, width and sprite name are set once per
  // object; later calls just move it and switch it on or off.
  const bool firstAim = !newBonusAction;
  MakeEffectObject(position.Xy());
  const auto reticle = Reticle();
  if (!reticle) return;
  reticle->SetPosition(position);
  if (firstAim) {
    reticle->SetOpacity(kReticleOpacity);
    reticle->SetRangeRadius(bonusRange);
    if (bonusType == ARTILLERY) reticle->SetSpriteName(rangeImageName);
  }
  if (bonusType == ARTILLERY) SetOpacity(0);
  newBonusAction->SetActive(visible);
}

void Bonus::SetPreAction(Vec3 startPosition, Vec3 /*endPoint*/, bool /*visible*/) {
  MakeEffectObject(startPosition.Xy());
}

void Bonus::ChangeRangePosition(Vec3 position) {
  if (const auto reticle = Reticle()) reticle->SetPosition(position);
}

void Bonus::ChangeRangeImage(int step) {
  if (const auto reticle = Reticle()) reticle->ChangeRangeImage(step);
}

void Bonus::SetRangeImage(int number) {
  if (const auto reticle = Reticle()) reticle->SetRangeImageNo(number);
}

// Clearing the pointer as well makes the next SetPreAction a first aim again, which sets up a
// fresh reticle.
void Bonus::Deselected() { platform::Destroy(std::exchange(newBonusAction, nullptr)); }

bool Bonus::IsSet() const { return newBonusAction && newBonusAction->Active(); }

void Bonus::SetPlaced(bool isPlaced, bool useStraightAway) {
  placed = isPlaced;
  if (!placed) return;
  // Artillery without an active reticle gets one here, at the item's own position, and does not
  // act yet. It acts on a later call, when IsSet holds.
  if (bonusType == ARTILLERY && !IsSet()) {
    SetPreAction(Object().Position(), true);
  } else if (useStraightAway) {
    DoBonusAction();
  } else {
    CallLater(TimeBeforeBonusAction, [this] { ActOnceInPlay(); });
  }
}

void Bonus::ActOnceInPlay() {
  using enum GameLogic::GameState;
  const auto state = GameLogic::StateInScene();
  if (state == PAUSED || state == MENU) {
    // The buildings are away while the dialog is up: a repair would miss, an eagle find no nest.
    CallLater(0, [this] { ActOnceInPlay(); });
  } else if (GameLogic::IsOver(state)) {
    platform::Destroy(newBonusAction);
    platform::Destroy(Object());
  } else {
    DoBonusAction();
  }
}

void Bonus::DoBonusAction() {
  MakeEffectObject(Object().Position().Xy());
  if (bonusType == MILO) RescueMilo();
  const auto effect = newBonusAction ? newBonusAction->Get<BonusActionBase>() : nullptr;
  // With 3 seconds to keep, CarryOutGameAction follows 3 seconds from now; with 0, or with no
  // effect, it runs within this call.
  if (effect && effect->howLongToKeepBonusActionOnScreen != 0) {
    StartRoutine(DelayAction(effect->howLongToKeepBonusActionOnScreen));
  } else {
    CarryOutGameAction();
  }
}

platform::Routine Bonus::DelayAction(float seconds) {
  co_await platform::Seconds{seconds};
  CarryOutGameAction();
}

void Bonus::SpendAt(Vec2 position) {
  MakeEffectObject(position);
  platform::Destroy(Object());
}

void Bonus::Hide() {
  if (const auto picture = Object().Get<platform::SpriteRenderer>()) picture->SetEnabled(false);
  if (const auto box = Object().Get<platform::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace wex
