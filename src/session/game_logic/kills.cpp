/*
 * Turns kills and lost buildings into score, ghosts and spree bonuses, and ends the round or the
 * game when nothing is left. ZombieDead is the full path: the score is booked first, and the
 * flock, the ghost rule, the opponent's extra zombie, the spree and the check for a cleared round
 * follow only if the level accepts it. removeZombie is a shorter path without spree or message.
 * The counts are kept in `tally`, and KeepTheMatchGoing must be called once per frame because it
 * adds up frame times.
 */
#include <algorithm>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "services/saturating.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/rising_text.h"

namespace wex {
namespace {

constexpr int kKillsBetweenGhosts = 25;

/// What a kill in a spree of that length earns on top, in tenths of its score.
int SpreeTenths(int kills) {
  // Tested from the longest spree down, so the first match decides: 10 kills give 2 tenths, 11
  // give 3 and 41 give 7.
  return kills > 40 ? 7 : kills > 30 ? 5 : kills > 20 ? 4 : kills > 10 ? 3 : 2;
}

void AnnounceSpree(const Template& floatingText, int kills) {
  if (!floatingText) return;
  const auto text = platform::Instantiate(floatingText, {}).SetActive(true).Get<RisingText>();
  text->Effect = RisingText::EffectType::SINE;
  text->playAudioOnLaunch = true;
  text->SetScalingFactor(2);
  text->SetFadeScale(true);
  text->SetValue(std::to_string(kills) + " Kills");
  text->SetTextPosition(RisingText::TextPosition::TOP_CENTRE);
}

}  // namespace

void GameLogic::ZombieDead(std::string name, int typeOfZombie, int score, bool remove) {
  if (name.empty()) return WexHelper::AddDebug("gl::ZombieDead, with no name!!!");
  // When the level refuses the score, the zombie stays in the flock and the kill is not counted
  // anywhere.
  if (!levelManager->AddLevelScore(score)) return;
  if (remove) {
    globalFlock->ZombieDead(name, true);
    // Counted before the ghost rule looks at the number, so in single player the 25th kill itself
    // brings the ghost.
    ++tally.zombiesKilled;
    RaiseGhostIfDue(typeOfZombie);
  }
  if (typeOfZombie == kNormalZombie || typeOfZombie == kGhost) AddZombie(false);
  CountSpree(score);
  // Comes last, so that a ghost raised by this very kill is already in the flock when the round is
  // checked.
  EndRoundIfCleared();
}

// Only kills bring zombies in a match, and a super zombie's brings none: two empty maps would
// leave both players waiting for good. The match goes on under its dialog, so the maps are
// watched there too; the wait is for empty maps seen in a row.
void GameLogic::KeepTheMatchGoing() {
  constexpr float kEmptyWait = 3;
  const bool inPlay =
      currentGameState == GameState::PLAYING ||
      (currentGameState == GameState::MENU && previousGameState == GameState::PLAYING);
  const bool empty = inPlay && globalFlock && OpponentZombiesLeft <= 0 &&
                     globalFlock->GetZombiesLeft(GlobalFlock::kLivesAndGhosts) <= 0 &&
                     globalFlock->numberOfZombies <= 0 && globalFlock->numberOfSuperZombies <= 0;
  // A single frame with something on either map starts the wait again from 0.
  tally.bothMapsEmptyFor = empty ? tally.bothMapsEmptyFor + platform::FrameTime() : 0;
  if (tally.bothMapsEmptyFor < kEmptyWait) return;
  // Reset before dealing, so that another deal needs three more seconds of empty maps.
  tally.bothMapsEmptyFor = 0;
  levelManager->DealRoundAgain();
}

void GameLogic::removeZombie(std::string name, int score, bool remove) {
  // The order of the tests matters: the score is booked even when remove is false, and only the
  // removal is skipped.
  if (name.empty() || !levelManager->AddLevelScore(score) || !remove) return;
  globalFlock->ZombieDead(name, true);
  ++tally.zombiesKilled;
  if (singlePlayerGame && !IsOver(currentGameState)) globalFlock->CreateZombieGhost();
}

void GameLogic::RaiseGhostIfDue(int typeOfZombie) {
  if (IsOver(currentGameState)) return;
  // Single player gets a ghost at 25, 50, 75 kills and so on. In a match the death of a ghost
  // brings no new one, and none is raised while two or more are about.
  if (singlePlayerGame) {
    if (tally.zombiesKilled % kKillsBetweenGhosts == 0) globalFlock->CreateZombieGhost();
  } else if (typeOfZombie != kGhost &&
             tally.zombiesKilled % tally.multiplayerZombieGhostInterval == 0 &&
             globalFlock->GetZombiesLeft(GlobalFlock::kGhosts) <= 1) {
    // The count of kills is not reset, so the new interval is matched against the running total:
    // after a ghost at kill 12, an interval of 15 is due at kill 15 already.
    DrawGhostInterval();
    globalFlock->CreateZombieGhost();
  }
}

// Must have run before the first kill of a match, because RaiseGhostIfDue divides by the interval.
void GameLogic::DrawGhostInterval() {
  constexpr int kFewestKills = 10;
  constexpr int kMostKills = 20;
  tally.multiplayerZombieGhostInterval = platform::RandomInt(kFewestKills, kMostKills + 1);
}

void GameLogic::CountSpree(int score) {
  const platform::Ticks now = platform::Now();
  const platform::Ticks ticksBetweenKillsForAccummulator =
      milliSecondsBetweenKillsForAccummulator * platform::kTicksPerMillisecond;
  // The gap is measured from the previous kill and not from the first, so a spree lasts as long as
  // the kills keep coming.
  const bool inSpree = now - tally.timeOfLastKill < ticksBetweenKillsForAccummulator;
  tally.killsInSpree = inSpree ? tally.killsInSpree + 1 : 1;
  tally.timeOfLastKill = now;
  if (tally.killsInSpree < 2) return;
  AnnounceSpree(templates.rst, tally.killsInSpree);
  // Twelve kills and a score of 25 give 25 * 3 / 10 = 7, rounded up to 10. The product is formed
  // in 64 bits so that a large score cannot overflow before Saturate cuts it down.
  AddScore(RoundUp(Saturate(std::int64_t{score} * SpreeTenths(tally.killsInSpree) / 10)));
}

int GameLogic::RoundUp(int toRound) { return RoundDown(SaturatingAdd(toRound, 9)); }

// Division truncates towards zero: 47 gives 40 and -47 gives -40. RoundUp adds 9 first, so 41
// becomes 50 and 40 stays 40.
int GameLogic::RoundDown(int toRound) { return toRound / 10 * 10; }

void GameLogic::AddScore(int scoreToAdd) { levelManager->AddLevelScore(scoreToAdd); }

void GameLogic::AddCoins(int coinsToAdd) {
  tally.totalCoins = SaturatingAdd(tally.totalCoins, coinsToAdd);
  thisPlayerGameInfo = GetGameInfo();
}

void GameLogic::SetAmountOfZombies(int totalZombies) {
  tally.totalZombies = tally.myZombiesLeft = totalZombies;
  if (!singlePlayerGame) SendStatusChangedMessage();
}

void GameLogic::SetZombieWalking(bool walking) {
  tally.amountOfZombiesWalking = std::max(0, tally.amountOfZombiesWalking + (walking ? 1 : -1));
}

void GameLogic::PropertyDestroyed(Ref<SceneObject> propertySceneObject) {
  if (!propertySceneObject) return;
  if (singlePlayerGame) {
    UserSettings::AddToCount(1, UserSettings::gamerSinglePlayerBuildingsLost,
                             UserSettings::gamerSinglePlayerBuildingsLostConst);
  } else {
    UserSettings::AddToCount(1, UserSettings::gamerMultiPlayerBuildingsLost,
                             UserSettings::gamerMultiPlayerBuildingsLostConst);
  }

  // Lowered before GameOver is called, which reads this count to name the cause of the loss.
  --activeProperties;
  thisPlayerGameInfo = GetGameInfo();
  if (activeProperties <= 0) {
    GameOver(player->Object(), GameState::LOST_ALL_PROPERTIES_DESTROYED);
  } else if (!IsTherePropertyForTheEagleToLandOn()) {
    RemoveBonusType(Bonus::TypeOfBonus::EAGLE);
  }
}

// Removes the first building of that name only; an unknown name changes nothing.
void GameLogic::RemovePropertyFromList(const std::string& propertyName) {
  const auto named = std::ranges::find_if(propertiesList, [&](const auto& building) {
    return building && building->Object().Name() == propertyName;
  });
  if (named != propertiesList.end()) propertiesList.erase(named);
}

}  // namespace wex
