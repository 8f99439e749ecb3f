/*
 * Works out what a finished game earns and writes it to the player's profile. KeepTheGame judges
 * the achievements and notes the experience as they stand before the game, then saves the high
 * score, statistics and experience together and leaves the outcome in a per-run Earnings slot.
 * EarningsOf reads that slot, keeping the game first when the slot holds another record.
 * CreateAchievementList and then StoreTheGame copy from it into the results scene.
 */
#include <algorithm>

#include "platform/engine.h"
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
constexpr int kPointsPerXP = 10;

// Gives 0 to 5, one for each health above zero: Church 40 and Home1 120 with zeros elsewhere make
// 2, however many houses Home1 sums up.
int StandingBuildings(const GameInfo& record) {
  const auto healths = {record.Church, record.Home1, record.Home2, record.Home3, record.Well};
  return static_cast<int>(std::ranges::count_if(healths, [](int health) { return health > 0; }));
}

// True only when this game lifts the total to the threshold: 990 and 15 cross 1000, while 1000 and
// 15 do not, as the total was there already. The saturating sum keeps a huge total from wrapping
// round to a negative one.
bool Crosses(int threshold, int before, int added) {
  return before < threshold && SaturatingAdd(before, added) >= threshold;
}

}  // namespace

int FinalScore::GetBonusesUsed(const GameInfo& record) {
  // The first operand makes the whole sum 64 bits wide, so large counts cannot overflow before
  // Saturate brings the result back to an int. Eagle and Milo are not part of it.
  return Saturate(std::int64_t{record.Heart} + record.Repair + record.Syringe + record.BlunderBuss +
                  record.Coins);
}

// Integer division drops the rest: a score of 1239 gives 123.
int FinalScore::XPOf(const GameInfo& record) { return record.Score / kPointsPerXP; }

bool FinalScore::KeepTheGame(GameInfoPtr record, const std::function<void()>& alsoKeep) {
  using User = UserSettings;
  if (!record) return false;
  const GameInfo& game = *record;
  const bool single = DontDestroy::Instance->IsSinglePlayerGame();
  // Both must be read before the save below. Once AddToStatistics has run, the totals already hold
  // this game, and Crosses would count it twice.
  Earnings earnings{record, AchievementsOf(game, single), StoredExperience()};
  earnings.stored = User::SaveTogether([&] {
    if (alsoKeep) alsoKeep();
    if (User::highestScore < game.Score) User::SaveHighScore(game.Score);
    if (game.Milo == 1 && !User::gamerSecretNeighbourSaved) {
      User::gamerSecretNeighbourSaved = true;
      User::SaveGamerSpecialBoolValue(true, User::gamerSecretNeighbourSavedConst);
    }
    AddToStatistics(game, single);
    AddExperience(earnings, single);
  });
  if (!earnings.stored) WexHelper::AddDebug("fs::stg, the game has NOT been added to the profile");
  const bool stored = earnings.stored;
  // Replaced even when the save failed, so that EarningsOf does not try the same record again and
  // StoreTheGame can learn of the failure.
  platform::PerRun<Earnings>() = std::move(earnings);
  return stored;
}

// Compares pointers, not contents: asking again for the same record only reads the slot, but an
// equal copy of it would be taken for a new game and added to the profile again.
const FinalScore::Earnings& FinalScore::EarningsOf(const GameInfoPtr& record) {
  // A record that no game has handed over, as when the results are opened by themselves.
  if (platform::PerRun<Earnings>().record != record) KeepTheGame(record);
  return platform::PerRun<Earnings>();
}

std::vector<std::string> FinalScore::AchievementsOf(const GameInfo& game, bool singlePlayer) {
  using User = UserSettings;
  // A two-player game adds no experience.
  const bool earnsXP = singlePlayer;
  // Summed in 64 bits, as the stored experience may be near the top of an int.
  const std::int64_t xp = std::int64_t{User::playersCurrentXP} + XPOf(game);
  const int bonuses =
      SaturatingAdd(User::gamerSinglePlayerBonusesUsed, User::gamerMultiPlayerBonusesUsed);
  const int zombies =
      SaturatingAdd(User::gamerSinglePlayerZombiesKilled, User::gamerMultiPlayerZombiesKilled);

  std::vector<std::string> achievements;
  if (earnsXP && xp > User::playersNextXPLevel) achievements.emplace_back("LevelUp");
  if (Crosses(kArmsDealerBonuses, bonuses, GetBonusesUsed(game))) {
    achievements.emplace_back("ArmsDealer");
  }
  if (earnsXP && User::playersCurrentXPLevel == kChampionLevel - 1 &&
      xp >= User::playersNextXPLevel) {
    WexHelper::AddDebug("fs::cal, ADDING Champion");
    achievements.emplace_back("Champion");
  }
  if (game.Milo == 1) achievements.emplace_back("Milo");
  if (Crosses(kHighMaintenanceBuildings, User::gamerBuildingsSaved, StandingBuildings(game))) {
    achievements.emplace_back("HighMaintenance");
  }
  if (Crosses(kRestInPeaceZombies, zombies, game.ZombiesKilled)) {
    achievements.emplace_back("RestInPeace");
  }
  return achievements;
}

void FinalScore::CreateAchievementList() {
  achievementList = EarningsOf(currentPlayersGameInfo).achievements;
}

// Must come after TakeRecords and CreateAchievementList, because a failed save undoes what those
// two have set.
void FinalScore::StoreTheGame() {
  const Earnings& earnings = EarningsOf(currentPlayersGameInfo);
  count.shown = earnings.before;
  count.stored = earnings.stored;
  if (count.stored) return;

  // Nothing of it is kept, so nothing of it is counted up or announced.
  count.playersXPToBeAdded = 0;
  achievementList.clear();
}

void FinalScore::AddExperience(const Earnings& earnings, bool singlePlayer) {
  using User = UserSettings;
  const Experience& before = earnings.before;
  Experience after = before;
  if (singlePlayer) {
    int counted = 0;
    // CountOn does the work in the condition, moving the experience and the counted points on
    // until it returns false. A two-player game skips this and keeps its experience.
    while (CountOn(after, counted, XPOf(*earnings.record))) {
    }
  }
  if (after.level != before.level) User::SaveGamerFrameType(static_cast<int>(after.frame));
  // The announcements come after the count-up, and their levels leave the frame as it is.
  const auto rosettes = std::ranges::count_if(
      earnings.achievements, [](const std::string& key) { return key != "LevelUp"; });
  // Each achievement but LevelUp is worth a level of its own; LevelUp is left out because the
  // count-up has already raised the level. Level 7 with Milo and ArmsDealer becomes 9.
  User::playersCurrentXPLevel = SaturatingAdd(after.level, static_cast<int>(rosettes));
  User::playersCurrentXP = after.xp;
  User::playersNextXPLevel = after.threshold;
  User::SavePlayersXP();
}

void FinalScore::AddToStatistics(const GameInfo& game, bool singlePlayer) {
  using User = UserSettings;
  const int bonuses = GetBonusesUsed(game);

  if (singlePlayer) {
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
    // Every state but WON lands here, including a drop-out by either side.
    User::AddToCount(1, User::gamerMultiPlayerGamesLost, User::gamerMultiPlayerGamesLostConst);
  }
}

}  // namespace wex
