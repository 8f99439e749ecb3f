/*
 * Gathers the session's standing into a GameInfo. AddBonusUsage counts bonuses by object name
 * during play; GetGameInfo makes a new snapshot on each call, in which AddBuilding enters the
 * buildings' health and ConvertDictionaryToMessageInts the bonus counts.
 */
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "services/saturating.h"
#include "session/game_logic.h"

namespace wex {
namespace {

// The names must equal those AddBonusUsage counts under, "(Clone)" included; a count under any
// other name is not copied.
constexpr std::pair<const char*, int GameInfo::*> kBonusFields[] = {
    {"Health(Clone)", &GameInfo::Heart},    {"PropertyRepair(Clone)", &GameInfo::Repair},
    {"Syringe(Clone)", &GameInfo::Syringe}, {"BlunderBuss(Clone)", &GameInfo::BlunderBuss},
    {"MiloBonus(Clone)", &GameInfo::Milo},  {"Eagle(Clone)", &GameInfo::Eagle},
    {"Money(Clone)", &GameInfo::Coins},
};

void AddBuilding(GameInfo& info, const Property& building) {
  const std::string name = platform::ToLower(building.Object().Name());
  if (platform::Contains(name, "home")) {
    // Homes are added together, so 60 and 80 give 140, while the church and the well each have a
    // field for one building.
    info.Home1 = SaturatingAdd(info.Home1, building.GetHealth());
  } else if (platform::Contains(name, "church 2")) {
    info.Church = building.GetHealth();
  } else if (platform::Contains(name, "well")) {
    info.Well = building.GetHealth();
  }
}

}  // namespace

std::shared_ptr<GameInfo> GameLogic::GetGameInfo() const {
  auto info = std::make_shared<GameInfo>();
  for (const auto& object : platform::FindAllWithTag("Property")) {
    if (const auto building = object->Get<Property>()) AddBuilding(*info, *building);
  }
  // Those that a dialog or the fade has hidden still stand.
  for (const auto& building : propertiesList) {
    // Only hidden buildings are added here; one in view was counted by its tag above and would
    // count twice.
    if (building && !building->Object().ActiveInScene()) AddBuilding(*info, *building);
  }
  ConvertDictionaryToMessageInts(*info);
  info->Score = levelManager->GetTotalScore();
  info->State = static_cast<int>(currentGameState);
  info->ZombiesLeft = tally.myZombiesLeft;
  info->ZombiesKilled = tally.zombiesKilled;
  info->Health = player->GetHealth();
  info->Level = levelManager->GetCurrentRound();
  info->TotalCoins = tally.totalCoins;
  // LoseOwnLink sets the mark before the game has ended, so the state is checked too.
  info->OwnLinkLost = link.ownLost && currentGameState == GameState::PLAYER_DROPPED_OUT;
  return info;
}

void GameLogic::ConvertDictionaryToMessageInts(GameInfo& gameInfo) const {
  for (const auto& [item, field] : kBonusFields) {
    const auto uses = bonusesUsedDictionary.find(item);
    if (uses != bonusesUsedDictionary.end()) gameInfo.*field = uses->second;
  }
}

void GameLogic::AddBonusUsage(Ref<SceneObject> bonus) {
  if (bonus) ++bonusesUsedDictionary[bonus->Name()];
}

}  // namespace wex
