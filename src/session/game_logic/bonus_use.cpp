/*
 * Carries a collected bonus from being selected to being used or put back.
 * bonuses.currentSelectedBonus is the state these methods share: SetBonus fills it, UseBonusItem
 * acts on it, and UseUpCurrentBonus and ClearSelected empty it. The HUD keeps the list of
 * collected items, so adding, removing and counting go through hudScript.
 */
#include "platform/scene/scene.h"
#include "playfield/player.h"
#include "services/sound_manager.h"
#include "session/game_logic.h"
#include "session/hud.h"

namespace wex {

using enum Bonus::TypeOfBonus;

void GameLogic::SetBonus(Ref<SceneObject> bonusObject, bool selected) {
  if (!bonusObject) return;
  const auto bonus = bonusObject->Get<Bonus>();
  bonus->SetSelected(selected);
  if (!player) player = platform::FindOfType<Player>();
  Ref<SceneObject>& selection = bonuses.currentSelectedBonus;
  if (selection && selection != bonusObject) PutBack(*selection->Get<Bonus>());

  if (selected) {
    selection = bonusObject;
    if (player && bonus->GetTypeOfBonus() == BLUNDER_BUSS) {
      bonus->SetPreAction(player->Object().Position(), true);
    }
  } else if (selection == bonusObject) {
    PutBack(*bonus);
    // Emptied before ClearSelected, which would otherwise pass the item to AddBonusUsage although
    // it was merely put back.
    selection = nullptr;
    ClearSelected();
  }
}

void GameLogic::PutBack(Bonus& bonus) {
  bonus.SetSelected(false);
  if (player) bonus.SetPreAction(player->Object().Position(), false);
}

void GameLogic::KeepBlunderbussAimed() {
  if (!player || CurrentlySelectedBonusType() != BLUNDER_BUSS) return;
  const auto gun = bonuses.currentSelectedBonus->Get<Bonus>();
  // An aim already set is left alone, so repeated calls do not restart it.
  if (!gun->IsSet()) gun->SetPreAction(player->Object().Position(), true);
}

Bonus::TypeOfBonus GameLogic::CurrentlySelectedBonusType() const {
  const auto item = bonuses.currentSelectedBonus;
  return item ? item->Get<Bonus>()->GetTypeOfBonus() : UNKNOWN;
}

void GameLogic::UseBonusItem(Vec3 position, bool useStraightAway) {
  const auto item = bonuses.currentSelectedBonus;
  const auto kind = CurrentlySelectedBonusType();
  if (!item || kind == SYRINGE) return;
  const auto bonus = item->Get<Bonus>();
  item->SetPosition(position.Xy());
  // A refused repair has been moved to the tapped point but stays selected, so the player can try
  // elsewhere.
  if (kind == PROPERTY_REPAIR && !bonus->TargetsInRange()) return SoundManager::Instance->PlayDud();

  if (kind == BLUNDER_BUSS) bonus->Hide();
  item->SetActive(true);
  bonus->SetPlaced(true, useStraightAway);
  bonus->SetSpeed(0);
  bonus->SetLocalScale(1);
  bonus->ResetRotation();
  bonus->SetEndPosition({0, 0, Bonus::BONUS_DEFAULT_Z_POSITION});
  // Artillery stays selected and in the HUD after this call.
  if (kind != ARTILLERY) UseUpCurrentBonus(bonus);
}

void GameLogic::UseUpCurrentBonus(Ref<Bonus> bonus) {
  if (!bonus) return;
  bonus->SetSelected(false);
  // Must come before the exchange, which empties the reference it reads.
  RemoveBonusFromList(bonuses.currentSelectedBonus);
  AddBonusUsage(std::exchange(bonuses.currentSelectedBonus, nullptr));
}

void GameLogic::ClearSelected() {
  // Each exchange clears the member as it hands the object over, so a second call does not destroy
  // the same target again.
  platform::Destroy(std::exchange(startTarget, nullptr));
  platform::Destroy(std::exchange(endTarget, nullptr));
  AddBonusUsage(std::exchange(bonuses.currentSelectedBonus, nullptr));
}

platform::Routine GameLogic::ClearSelectedIn(float delay) {
  co_await platform::Seconds{delay};
  // The selection is read after the wait, so whatever is selected by then is cleared.
  ClearSelected();
}

void GameLogic::SetPlayerWalking(bool /*walking*/, Vec3 playerPosition) {
  const auto kind = CurrentlySelectedBonusType();
  // With nothing selected the kind is UNKNOWN, so a match here also means there is an item to
  // dereference.
  if (kind == BLUNDER_BUSS || kind == SUB_MACHINE_GUN || kind == SILENCED_PISTOL) {
    bonuses.currentSelectedBonus->Get<Bonus>()->SetPreAction(playerPosition, true);
  }
}

bool GameLogic::AddBonusToList(Ref<SceneObject> bonusToAdd) {
  if (!bonusToAdd) return false;
  hudScript->AddBonusToList(bonusToAdd);
  return true;
}

bool GameLogic::RemoveBonusFromList(Ref<SceneObject> bonusToRemove) {
  return bonusToRemove && hudScript->RemoveBonusFromList(bonusToRemove);
}

int GameLogic::HowManyCollectedBonuses() const { return hudScript->GetCurrentAmountOfBonuses(); }

}  // namespace wex
