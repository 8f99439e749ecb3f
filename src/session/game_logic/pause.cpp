/*
 * Opens and closes the pause and quit dialogs and moves the game state along with them. A
 * single-player game stands still as PAUSED with its scenery held, while a match goes on beneath
 * the dialog as MENU. previousGameState remembers where to return to, so it is set before the
 * state changes and swapped back by PauseContinue. Once ending.leaving is set, the pause,
 * continue, cancel and quit handlers do nothing more.
 */
#include "multiplayer/room_match_client.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/veg.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"

namespace wex {

using enum GameLogic::GameState;

void GameLogic::PauseButtonClicked() {
  if (ending.leaving || (currentGameState != PLAYING && currentGameState != COUNTING)) return;
  WexHelper::ClickAndVibrate();
  ShowProperty(false);
  previousGameState = currentGameState;
  if (currentGameState == COUNTING) EnableOrDisableWaveAnimation(false);
  ShowPauseDialog(true, true);
  currentGameState = singlePlayerGame ? PAUSED : MENU;
  // A match goes on for the other player, so its sounds, HUD and scenery are left running.
  if (!singlePlayerGame) return;
  player->SoundManager_PlayOrPause(false);
  hudScript->EnableHUD(false);
  UpdatePauseUI();
  HoldScenery(true);
}

void GameLogic::HoldScenery(bool hold) {
  if (!hold) return stillScenery.Release();
  // The list is gathered at the moment of holding, so objects that appear later are not part of
  // it.
  std::vector<Ref<SceneObject>> scenery{objects.waves, platform::Find("LevelLeaves"),
                                        platform::Find("LevelLeavesRed")};
  if (player) scenery.emplace_back(player->Object());
  for (const auto& tree : veggiesList) {
    if (tree) scenery.emplace_back(tree->Object());
  }
  // A zombie's own animation stands still already, but the dust at its feet would rise on, and so
  // would what flies where it strikes a building.
  for (const char* tag : {"Bonus", "Enemy", "Dust", "Dirt"}) {
    for (const auto& object : platform::FindAllWithTag(tag)) scenery.push_back(object);
  }
  stillScenery.Hold(scenery);
}

void GameLogic::ShowPauseDialog(bool show, bool showProperty) {
  objects.pauseDialog->SetActive(show);
  if (show) {
    hudScript->SetMusicAndSoundLevels();
    hudScript->ControllerSettingChanged(static_cast<int>(UserSettings::playerControlType));
    // The controls are brought up to date each time the dialog opens. showProperty matters only
    // when it closes: PauseQuit passes false because another dialog takes its place.
    hudScript->RefreshLanguage();
  } else if (showProperty) {
    ShowProperty(true);
  }
  ShowOrHideJoystick(!show);
}

bool GameLogic::IsInPauseDialog() const {
  return !ending.leaving && (currentGameState == PAUSED || currentGameState == MENU);
}

void GameLogic::PauseContinue() {
  if (!IsInPauseDialog()) return;
  WexHelper::ClickAndVibrate();
  ShowPauseDialog(false, true);
  player->SoundManager_PlayOrPause(true);
  // Reads previousGameState before the swap below exchanges it with the current state.
  if (previousGameState == COUNTING) EnableOrDisableWaveAnimation(true);
  std::swap(currentGameState, previousGameState);
  HoldScenery(false);
  if (objects.hudBackground) objects.hudBackground->Get<platform::Renderer>()->SetEnabled(true);
  hudScript->EnableHUD(true);
  // A countdown goes back to its own display. The check for a round cleared meanwhile belongs to
  // play only.
  if (currentGameState == COUNTING) return UpdateCountdownUI();
  UpdatePlayUI();
  // The exchange clears the mark as it is read, so the round is checked once and not again after
  // the next pause.
  if (std::exchange(tally.clearedDuringPause, false)) EndRoundIfCleared();
}

// The state stays as it is while the question is open, which is why CancelAreYouSure still passes
// IsInPauseDialog.
void GameLogic::PauseQuit() {
  if (!IsInPauseDialog()) return;
  WexHelper::ClickAndVibrate();
  ShowPauseDialog(false, false);
  ShowAreYouSureDialog(true);
  player->StopSounds();
}

void GameLogic::ShowAreYouSureDialog(bool show) { objects.areYouSureDialog->SetActive(show); }

void GameLogic::CancelAreYouSure() {
  if (!IsInPauseDialog()) return;
  WexHelper::ClickAndVibrate();
  currentGameState = PAUSED;
  ShowAreYouSureDialog(false);
  ShowPauseDialog(true, true);
}

void GameLogic::CloseDialogs() {
  ShowAreYouSureDialog(false);
  ShowPauseDialog(false, true);
}

void GameLogic::QuitAreYouSure() {
  if (ending.leaving || IsOver(currentGameState)) return;
  WexHelper::ClickAndVibrate();
  // Set at once, so that CanEnd refuses a GameOver during the goodbye and a second press does
  // nothing.
  ending.leaving = true;
  // The player waves goodbye.
  HoldScenery(false);
  // With the start dialog's background still showing, that dialog is closed and the room is left
  // at once.
  if (localMPPlayer && mpBackground && mpBackground->Active()) {
    StartMPGame();
    localMPPlayer->Leave(false);
  } else {
    ShowAreYouSureDialog(false);
  }

  if (player) player->PlayerWave();
  for (const auto& enemy : platform::FindAllWithTag("Enemy")) {
    if (const auto entity = enemy->Get<Entity>()) {
      entity->SetCanMove(false);
      entity->StopSounds();
    }
  }
  if (globalFlock) globalFlock->Reset(false);
  // The state is sent without being entered here. ClearNetworking waits a second before it closes
  // the line, which also leaves time for the wave.
  if (!singlePlayerGame) SendStatusAs(PLAYER_DROPPED_OUT);
  StartRoutine(ClearNetworking(1, "Levels/MainMenu"));
}

void GameLogic::EscapePressed() {
  // The question is tested before the pause dialog, so Escape goes back one step at a time, and it
  // opens the pause dialog when neither is open.
  if (objects.areYouSureDialog && objects.areYouSureDialog->Active()) return CancelAreYouSure();
  if (objects.pauseDialog && objects.pauseDialog->Active()) return PauseContinue();
  PauseButtonClicked();
}

void GameLogic::StartMPGame() {
  if (mpBackground) mpBackground->SetActive(false);
  if (mpDialog) mpDialog->SetActive(false);
}

void GameLogic::CloseMultiplayerStartDialog() {
  WexHelper::ClickAndVibrate();
  if (MultiplayerStartDialogCanvas) MultiplayerStartDialogCanvas->SetActive(false);
}

}  // namespace wex
