#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/property.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"
#include "session/level.h"

namespace wex {

void GameLogic::GetApprovedBonusList() {
  DontDestroy& store = *DontDestroy::Instance;
  if (store.CurrentGameLevel >= 0 && store.CurrentGameLevel < std::ssize(store.GameLevels)) {
    bonuses.tobList = &store.GameLevels[store.CurrentGameLevel].ApprovedBonusList;
  }
}

bool GameLogic::BonusAvailable(Bonus::TypeOfBonus bonusToCheck) const {
  return bonuses.tobList && std::ranges::count(*bonuses.tobList, bonusToCheck) > 0;
}

void GameLogic::RemoveBonusType(Bonus::TypeOfBonus bonusTypeToRemove) {
  if (!BonusAvailable(bonusTypeToRemove)) return;
  bonuses.tobList->erase(std::ranges::find(*bonuses.tobList, bonusTypeToRemove));
}

bool GameLogic::IsTherePropertyForTheEagleToLandOn() const {
  return std::ranges::any_of(platform::FindAllWithTag("Property"), [](Ref<SceneObject> object) {
    const auto building = object->Get<Property>();
    return building && !platform::Contains(platform::ToLower(object->Name()), "well") &&
           building->PropertyStage() != Property::PROPERTY_STAGE::DAMAGE_LEVEL_FINAL;
  });
}

}  // namespace wex
