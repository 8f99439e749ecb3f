#include <algorithm>

#include "platform/scene/scene.h"
#include "services/wex_helper.h"

namespace wex {

bool WexHelper::DoesSpecialBonusAlreadyExist(Bonus::TypeOfBonus kind) {
  if (kind != Bonus::TypeOfBonus::EAGLE) return false;
  // An item waiting in the bar is switched off, and counts as much as one on the map.
  return std::ranges::any_of(platform::AllObjectsOnOrOff(), [](const Ref<SceneObject>& each) {
    return each && (each->Name() == "EagleAction(Clone)" || each->Name() == "Eagle(Clone)");
  });
}

int WexHelper::DoesBonusTypeExistInQueue(Bonus::TypeOfBonus kind, const BonusQueue* queue) {
  if (!queue) return -1;
  return std::find(queue->begin(), queue->end(), kind) != queue->end() ? 1 : 0;
}

void WexHelper::AddToBonusQueue(Bonus::TypeOfBonus kind, BonusQueue* queue, int maxSize) {
  if (!queue) return;
  if (!queue->empty() && std::ssize(*queue) >= maxSize) queue->erase(queue->begin());
  queue->push_back(kind);
}

}  // namespace wex
