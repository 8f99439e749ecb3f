/*
 * Drives the rounds of a game: countdown, play, a short rest once the map is cleared, then the
 * next countdown. FrameStep takes the room's messages first, so the rest of the frame works with
 * the state they leave. UpdateCountdownUI turns COUNTING into PLAYING, EndRoundIfCleared turns
 * that into LEVEL_ENDED, and StartNextLevel leads on to NextLevel or GameOver. In a two-player
 * game SetGameState starts or ends the match on word from the other side. previousGameState trails
 * currentGameState, which shows where a state has just been entered.
 */
#include "bonuses/bonus_creator.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/veg.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "session/rising_text.h"

namespace wex {
namespace {

using enum GameLogic::GameState;

constexpr float kRestBetweenRounds = 1;

/// Finishing a round on the furthest level played opens the next one.
void UnlockNextMap() {
  constexpr int kLastButOneMap = 4;
  int& available = UserSettings::gamerMaxAvailableLevel;
  // The reference changes the setting itself, so a map is opened once: with 3 available and 3
  // played it becomes 4, and the next round on map 3 finds them unequal. The last step is from 4
  // to 5.
  if (available <= kLastButOneMap && available == UserSettings::gamerMaxPlayedLevel) {
    UserSettings::SaveGamerMaxAvailableLevel(++available);
  }
}

/// Those that stand still, such as a bonus's countdown, stay.
void RemoveRisingTexts() {
  for (const auto& object : platform::FindAllWithTag("ScoreText")) {
    const auto text = object->Get<RisingText>();
    if (text && text->floatVelocity != 0) platform::Destroy(object->SetActive(false));
  }
}

void MoveEagleTo(float z) {
  if (const auto eagle = platform::Find("EagleAction(Clone)")) eagle->SetZ(z);
}

void LetMove(Entity* entity, bool move) {
  // Acts only on a change, so MoveOrStayPut can be repeated frame after frame during a pause.
  if (entity && entity->CanMove() != move) entity->SetCanMove(move);
}

}  // namespace

void GameLogic::FrameStep() {
  PumpRoomClient();
  AdvanceRelocation();
  if (platform::KeyWentDown(platform::Key::Escape)) EscapePressed();
  // One frame can carry this below zero, so it is compared by range and not for equality with
  // zero.
  if (countdownTime > 0 && currentGameState != PAUSED) countdownTime -= platform::FrameTime();

  if (!singlePlayerGame) KeepTheMatchGoing();
  // A lost game is frozen like a paused one, while WON and PLAYER_DROPPED_OUT leave just below
  // without that.
  if (currentGameState == PAUSED || IsLost(currentGameState)) return UpdatePauseUI();
  // The map may stay in view after the end, but nothing on it can be used.
  if (IsOver(currentGameState)) return;
  // The two-player dialog takes every touch, as the pause dialog does, and the map none.
  if (currentGameState == MENU) return;
  // A tap on "Continue" can begin and end within one frame, and was not meant for the map.
  const bool justContinued = previousGameState == PAUSED || previousGameState == MENU;
  if (currentGameState == COUNTING) {
    if (!objects.waveUI->Active()) EnableOrDisableWaveAnimation(true);
    UpdateCountdownUI();
    // During the countdown, touches reach the map only while a bonus is selected.
    if (!CurrentlySelectedBonus()) return;
    previousGameState = currentGameState;
  } else if (currentGameState == PLAYING || currentGameState == WAITING_FOR_OTHER_PLAYER) {
    // Catching up here limits justContinued to a single frame, since the next one finds PLAYING or
    // WAITING_FOR_OTHER_PLAYER as the previous state.
    previousGameState = currentGameState;
  }
  if (currentGameState == PLAYING) KeepBlunderbussAimed();
  if (!justContinued) HandleTouches();
}

void GameLogic::UpdateCountdownUI() {
  if (currentGameState != previousGameState && objects.waveAnimator) {
    objects.waveAnimator->SetBool("WaveIncoming", false);
    objects.waveAnimator->SetBool("WaveCountdown", true);
  }
  // The last second has its own text: at 0.6 it already reads "Survive", but the state stays
  // COUNTING until the time is zero or less.
  if (countdownTime < 1) {
    objects.waveCountdownText->text = Translate("Survive");
  } else {
    const int round = levelManager->GetCurrentRound();
    objects.waveCountdownText->text = Translate("Round") + std::to_string(round);
    hudScript->SetRoundText(round);
  }
  if (countdownTime > 0) return;

  // Changed before the calls below, so that whatever asks for the state during them gets PLAYING.
  previousGameState = COUNTING;
  currentGameState = PLAYING;
  bonuses.bonusesCollectedThisRound = 0;
  if (howLongToBonus > 0) BonusCreator::Instance->MakeBonuses(true);
  levelManager->StartNewLevel();
  UpdatePlayUI();
}

void GameLogic::EnableOrDisableWaveAnimation(bool enable) {
  const auto animator = objects.waveAnimator;
  // The animator's enabled flag records whether the wave display is on, so a repeated call does
  // nothing.
  if (!animator || animator->Enabled() == enable) return;
  animator->SetBool("WaveCountdown", enable);
  // In this order: only an animator that is still enabled rewinds when its object goes off.
  objects.waveUI->SetActive(enable);
  animator->SetEnabled(enable);
}

void GameLogic::EndRoundIfCleared() {
  if (!singlePlayerGame || tally.totalZombies != 0) return;
  // A round cleared during a pause cannot end yet, so it is only noted here.
  if (currentGameState == PAUSED && previousGameState == PLAYING) tally.clearedDuringPause = true;
  if (currentGameState != PLAYING) return;
  previousGameState = currentGameState;
  // Leaving PLAYING also keeps a second call from starting another StartNextLevel while the first
  // still waits.
  currentGameState = LEVEL_ENDED;
  hudScript->EnablePauseButton(false);
  StartRoutine(StartNextLevel(kRestBetweenRounds));
}

platform::Routine GameLogic::StartNextLevel(float wait) {
  co_await platform::Seconds{wait};
  // Health is read after the rest, so harm done during it still counts.
  if (player->GetHealth() <= 0) {
    GameOver(player->Object(), LOST_PLAYER_DEAD);
  } else {
    NextLevel();
  }
}

void GameLogic::NextLevel() {
  // The game may have ended during the rest, and an ended game must not return to COUNTING.
  if (IsOver(currentGameState)) return;
  currentGameState = COUNTING;
  countdownTime = originalCountdownTime;
  hudScript->EnablePauseButton(true);
  UnlockNextMap();
  RemoveRisingTexts();
  EnableOrDisableWaveAnimation(true);
  BonusCreator::Instance->MakeBonuses(false);
  levelManager->LevelFinished();
}

// Acts on COUNTING, PLAYER_DROPPED_OUT and the other final states; PAUSED, for example, is
// ignored. A drop-out without details keeps the opponent's last known ones, while any other ending
// replaces them.
void GameLogic::SetGameState(GameState newGameState, GameInfoPtr oppositionInfo) {
  if (newGameState == COUNTING) return StartMatch(std::move(oppositionInfo));
  if (IsOver(newGameState)) link.otherEnded = true;
  if (newGameState == PLAYER_DROPPED_OUT) {
    if (IsOver(currentGameState) || currentGameState == LEVEL_ENDED) return;
    if (currentGameState == COUNTING && singlePlayerGame) return;
    if (oppositionInfo) oppositionGameInfo = std::move(oppositionInfo);
  } else if (IsOver(newGameState)) {
    oppositionGameInfo = std::move(oppositionInfo);
  } else {
    return;
  }
  // Taken before GameOver, so the State in it is the one the game was in when the news came.
  thisPlayerGameInfo = GetGameInfo();
  GameOver(player->Object(), newGameState);
}

void GameLogic::LoseOwnLink() {
  // Once the game is over, whatever ended it stands.
  if (IsOver(currentGameState)) return;
  link.ownLost = true;
  SetGameState(PLAYER_DROPPED_OUT, nullptr);
  // SetGameState declines a drop-out in LEVEL_ENDED, for example; the game then goes on and the
  // mark is taken back.
  link.ownLost = IsOver(currentGameState);
}

void GameLogic::StartMatch(GameInfoPtr oppositionInfo) {
  // Both devices greet each other more than once.
  if (currentGameState != WAITING_FOR_OTHER_PLAYER || ending.leaving) return;
  ShowProperty(true);
  StartMPGame();
  ShowOrHideHUD(true);
  ShowOrHideJoystick(true);  // the player started while it was hidden
  if (gameStarted == 0) gameStarted = platform::Now();
  WexHelper::ShowOrHideHudElements(true);
  oppositionGameInfo = std::move(oppositionInfo);
  // From here on a repeated greeting fails the test at the top.
  currentGameState = COUNTING;
  countdownTime = originalCountdownTime;
  if (!globalFlock) globalFlock = GlobalFlock::Instance;
  if (globalFlock) globalFlock->CreateNormalZombies(1, false);
}

void GameLogic::ShowProperty(bool show) {
  // The list is filled before the buildings are first hidden, so they can be shown again without
  // searching the scene for them.
  if (!show && propertiesList.empty()) propertiesList = platform::FindAllOfType<Property>();
  for (const auto& building : propertiesList) {
    if (building) building->Object().SetActive(show);
  }
}

void GameLogic::MoveOrStayPut(bool move) {
  LetMove(player.Get(), move);
  for (const auto& tree : veggiesList) LetMove(tree.Get(), move);
  for (const auto& building : propertiesList) LetMove(building.Get(), move);
  if (globalFlock) globalFlock->MoveOrStayPutZombies(move);
}

void GameLogic::UpdatePauseUI() {
  if (currentGameState == previousGameState) return;
  MoveOrStayPut(false);
  MoveEagleTo(kHiddenZ);
  SoundManager::Instance->PlayOrPause(false);
}

// Reverses each step of UpdatePauseUI, and takes down the wave display as well.
void GameLogic::UpdatePlayUI() {
  EnableOrDisableWaveAnimation(false);
  MoveOrStayPut(true);
  MoveEagleTo(0);
  SoundManager::Instance->PlayOrPause(true);
}

}  // namespace wex
