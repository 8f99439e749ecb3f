#include <algorithm>

#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/final_score.h"

namespace wex {
namespace {

constexpr int kArmsDealerBonuses = 1000;
constexpr int kChampionLevel = 30;
constexpr int kHighMaintenanceBuildings = 500;
constexpr int kRestInPeaceZombies = 10000;

int StandingBuildings(const GameInfo& record) {
  const auto healths = {record.Church, record.Home1, record.Home2, record.Home3, record.Well};
  return static_cast<int>(std::ranges::count_if(healths, [](int health) { return health > 0; }));
}

bool Crosses(int threshold, int before, int added) {
  return before < threshold && SaturatingAdd(before, added) >= threshold;
}

}  // namespace

int FinalScore::GetBonusesUsed(const GameInfo& record) {
  return Saturate(std::int64_t{record.Heart} + record.Repair + record.Syringe + record.BlunderBuss +
                  record.Coins);
}

void FinalScore::CreateAchievementList() {
  using User = UserSettings;
  const GameInfo& game = *currentPlayersGameInfo;
  // A two-player game adds no experience.
  const bool earnsXP = DontDestroy::Instance->IsSinglePlayerGame();
  const std::int64_t xp = std::int64_t{User::playersCurrentXP} + count.playersXPToBeAdded;
  const int bonuses =
      SaturatingAdd(User::gamerSinglePlayerBonusesUsed, User::gamerMultiPlayerBonusesUsed);
  const int zombies =
      SaturatingAdd(User::gamerSinglePlayerZombiesKilled, User::gamerMultiPlayerZombiesKilled);

  achievementList.clear();
  if (earnsXP && xp > User::playersNextXPLevel) achievementList.emplace_back("LevelUp");
  if (Crosses(kArmsDealerBonuses, bonuses, GetBonusesUsed(game))) {
    achievementList.emplace_back("ArmsDealer");
  }
  if (earnsXP && User::playersCurrentXPLevel == kChampionLevel - 1 &&
      xp >= User::playersNextXPLevel) {
    WexHelper::AddDebug("fs::cal, ADDING Champion");
    achievementList.emplace_back("Champion");
  }
  if (game.Milo == 1) {
    achievementList.emplace_back("Milo");
    if (!User::gamerSecretNeighbourSaved) {
      User::gamerSecretNeighbourSaved = true;
      User::SaveGamerSpecialBoolValue(true, User::gamerSecretNeighbourSavedConst);
    }
  }
  if (Crosses(kHighMaintenanceBuildings, User::gamerBuildingsSaved, StandingBuildings(game))) {
    achievementList.emplace_back("HighMaintenance");
  }
  if (Crosses(kRestInPeaceZombies, zombies, game.ZombiesKilled)) {
    achievementList.emplace_back("RestInPeace");
  }
}

void FinalScore::AddToStatistics() const {
  using User = UserSettings;
  const GameInfo& game = *currentPlayersGameInfo;
  const int bonuses = GetBonusesUsed(game);

  if (DontDestroy::Instance->IsSinglePlayerGame()) {
    User::AddToCount(1, User::gamerSinglePlayerGamesPlayed,
                     User::gamerSinglePlayerGamesPlayedConst);
    User::AddToCount(game.ZombiesKilled, User::gamerSinglePlayerZombiesKilled,
                     User::gamerSinglePlayerZombiesKilledConst);
    User::AddToCount(bonuses, User::gamerSinglePlayerBonusesUsed,
                     User::gamerSinglePlayerBonusesUsedConst);
    User::AddToCount(game.TotalCoins, User::gamerSinglePlayerCoinsRecovered,
                     User::gamerSinglePlayerCoinsRecoveredConst);
    User::AddToCount(game.Level, User::gamerLevelsPlayed, User::gamerLevelsPlayedConst);
    return;
  }
  User::AddToCount(game.ZombiesKilled, User::gamerMultiPlayerZombiesKilled,
                   User::gamerMultiPlayerZombiesKilledConst);
  User::AddToCount(bonuses, User::gamerMultiPlayerBonusesUsed,
                   User::gamerMultiPlayerBonusesUsedConst);
  User::AddToCount(game.TotalCoins, User::gamerMultiPlayerCoinsRecovered,
                   User::gamerMultiPlayerCoinsRecoveredConst);
  User::AddToCount(StandingBuildings(game), User::gamerBuildingsSaved,
                   User::gamerBuildingsSavedConst);
  User::AddToCount(1, User::gamerMultiPlayerGamesPlayed, User::gamerMultiPlayerGamesPlayedConst);
  if (IsVictory(game)) {
    User::AddToCount(1, User::gamerMultiPlayerGamesWon, User::gamerMultiPlayerGamesWonConst);
  } else {
    User::AddToCount(1, User::gamerMultiPlayerGamesLost, User::gamerMultiPlayerGamesLostConst);
  }
}

}  // namespace wex
