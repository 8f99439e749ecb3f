#include "services/sound_manager.h"
#include "session/game_logic.h"

namespace wex {

using enum Bonus::TypeOfBonus;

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
  if (kind == PROPERTY_REPAIR && !bonus->TargetsInRange()) return SoundManager::Instance->PlayDud();

  if (kind == BLUNDER_BUSS) bonus->Hide();
  item->SetActive(true);
  bonus->SetPlaced(true, useStraightAway);
  bonus->SetSpeed(0);
  bonus->SetLocalScale(1);
  bonus->ResetRotation();
  bonus->SetEndPosition({0, 0, kHiddenZ});
  if (kind != ARTILLERY) UseUpCurrentBonus(bonus);
}

platform::Routine GameLogic::ClearSelectedIn(float delay) {
  co_await platform::Seconds{delay};
  ClearSelected();
}

}  // namespace wex
