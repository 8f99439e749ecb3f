/*
 * Keeps items in a row of slots in which the index is an item's position and a null entry is free,
 * so one search serves to find both items and gaps.
 */
#include "bonuses/bonus_manager.h"

#include <algorithm>
#include <utility>

namespace wex {

int BonusManager::AddBonus(Ref<SceneObject> bonus) {
  const int position = GetBonusPosition(nullptr);
  if (position != kNoSlot) {
    bonusArray[position] = bonus;
    ++CurrentBonuses;
  }
  return position;
}

Ref<SceneObject> BonusManager::RemoveBonus(int position) {
  if (!IsSlot(position)) return nullptr;
  --CurrentBonuses;
  return std::exchange(bonusArray[position], nullptr);
}

Ref<SceneObject> BonusManager::GetBonus(int position) const {
  return IsSlot(position) ? bonusArray[position] : nullptr;
}

int BonusManager::GetBonusPosition(Ref<SceneObject> bonus) const {
  // The first match counts: with slots 0 and 2 taken, a search for null gives 1.
  const auto slot = std::find(bonusArray.begin(), bonusArray.end(), bonus);
  return slot == bonusArray.end() ? kNoSlot : static_cast<int>(slot - bonusArray.begin());
}

}  // namespace wex
