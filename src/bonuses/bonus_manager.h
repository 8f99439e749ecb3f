#pragma once

#include <vector>

#include "services/vocabulary.h"

namespace wex {

/// The slots behind the HUD's bonus buttons. One whose item has been destroyed is empty.
class BonusManager {
 public:
  static constexpr int kNoSlot = -1;

  explicit BonusManager(int maxBonuses) : bonusArray(maxBonuses) {}

  int CurrentBonuses = 0;

  int MaxBonuses() const { return static_cast<int>(bonusArray.size()); }
  void SetMaxBonuses(int maxBonuses) { bonusArray.resize(maxBonuses); }
  const std::vector<Ref<SceneObject>>& BonusArray() const { return bonusArray; }

  /// Into the first free slot, which it gives; `kNoSlot` when there is none.
  int AddBonus(Ref<SceneObject> bonus);
  /// Gives what the slot held.
  Ref<SceneObject> RemoveBonus(int position);
  Ref<SceneObject> GetBonus(int position) const;
  int GetBonusPosition(Ref<SceneObject> bonus) const;

 private:
  bool IsSlot(int position) const { return position >= 0 && position < MaxBonuses(); }

  std::vector<Ref<SceneObject>> bonusArray;
};

}  // namespace wex
