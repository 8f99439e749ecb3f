#include <algorithm>

#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/final_score.h"
#include "session/game_logic.h"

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
  if (game.Milo == 1) achievementList.emplace_back("Milo");
  if (Crosses(kHighMaintenanceBuildings, User::gamerBuildingsSaved, StandingBuildings(game))) {
    achievementList.emplace_back("HighMaintenance");
  }
  if (Crosses(kRestInPeaceZombies, zombies, game.ZombiesKilled)) {
    achievementList.emplace_back("RestInPeace");
  }
}

void FinalScore::StoreTheGame() {
  using User = UserSettings;
  const GameInfo& game = *currentPlayersGameInfo;
  count.stored = User::SaveTogether([&] {
    if (User::highestScore < game.Score) User::SaveHighScore(game.Score);
    if (game.Milo == 1 && !User::gamerSecretNeighbourSaved) {
      User::gamerSecretNeighbourSaved = true;
      User::SaveGamerSpecialBoolValue(true, User::gamerSecretNeighbourSavedConst);
    }
    AddToStatistics();
    AddExperience();
  });
  if (count.stored) return;

  // Nothing of it is kept, so nothing of it is counted up or announced.
  WexHelper::AddDebug("fs::stg, the game has NOT been added to the profile");
  count.playersXPToBeAdded = 0;
  achievementList.clear();
}

void FinalScore::AddExperience() const {
  using User = UserSettings;
  const Experience before = StoredExperience();
  Experience after = before;
  if (DontDestroy::Instance->IsSinglePlayerGame()) {
    int counted = 0;
    while (CountOn(after, counted, count.playersXPToBeAdded)) {
    }
  }
  if (after.level != before.level) User::SaveGamerFrameType(static_cast<int>(after.frame));
  // The announcements come after the count-up, and their levels leave the frame as it is.
  User::playersCurrentXPLevel = SaturatingAdd(after.level, LevelsFromRosettes());
  User::playersCurrentXP = after.xp;
  User::playersNextXPLevel = after.threshold;
  User::SavePlayersXP();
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
  // An opponent who drops out is beaten on the screen, but the game is not counted as won.
  if (static_cast<GameLogic::GameState>(game.State) == GameLogic::GameState::WON) {
    User::AddToCount(1, User::gamerMultiPlayerGamesWon, User::gamerMultiPlayerGamesWonConst);
  } else {
    User::AddToCount(1, User::gamerMultiPlayerGamesLost, User::gamerMultiPlayerGamesLostConst);
  }
}

}  // namespace wex
