/*
 * Handles the pause dialog: its buttons, its translated labels, the sound settings and the choice
 * of controls. The button handlers pass the click on to `gameLogic` and leave the decision there.
 * Slider moves go to `SoundManager`, whose answer then decides which on or off picture is shown. A
 * choice of controls is saved to the user settings, and the tick is then drawn from the setting as
 * it stands, not from the button that was pressed.
 */
#include <algorithm>

#include "platform/graphics/sprite.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "session/slider_drag.h"

namespace wex {
namespace {

void ShowPicture(Ref<SceneObject> object, SpritePtr sprite) {
  if (object) object->Get<platform::PictureRenderer>()->sprite = std::move(sprite);
}

}  // namespace

void HUD::EnablePauseButton(bool enable) {
  if (pauseButton) pauseButton->Get<platform::Button>()->interactable = enable;
}

void HUD::PauseButtonClicked() {
  if (gameLogic) gameLogic->PauseButtonClicked();
}

void HUD::PauseContinueClicked() {
  // The note that the controls were not saved belongs to the last choice, so it must not greet the
  // player when the dialog opens again.
  if (pause.pauseDialogNotSavedText) pause.pauseDialogNotSavedText->SetActive(false);
  if (gameLogic) gameLogic->PauseContinue();
}

void HUD::PauseQuitButtonClicked() {
  if (gameLogic) gameLogic->PauseQuit();
}

void HUD::AreYouSureCancelClicked() {
  if (gameLogic) gameLogic->CancelAreYouSure();
}

void HUD::AreYouSureQuitClicked() {
  if (gameLogic) gameLogic->QuitAreYouSure();
}

// Labels are looked up by key, and a button and its grey twin share one key so that the text does
// not change when they are swapped. `ShowRoomState` and `QuickMatchMultiplayerGame` later set
// `mpWaitingForPlayerText` again to suit the room.
void HUD::RefreshLanguage() {
  using Keyed = std::pair<Ref<SceneObject>, const char*>;
  const Keyed buttons[] = {
      {pause.pauseSettingsContinueButton, "Continue"},
      {pause.pauseSettingsQuitButton, "Quit"},
      {pause.areYouSureQuitButton, "Quit"},
      {pause.areYouSureCancelButton, "Cancel"},
      {start.mpCancelButton, "Cancel"},
      {start.mpGoBackButton, "GoBack"},
      {start.mpHostButton, "Host"},
      {start.mpHostGreyButton, "Host"},
      {start.mpQuickMatchButton, "QuickPlay"},
      {start.mpQuickMatchGreyButton, "QuickPlay"},
  };
  const Keyed texts[] = {
      {pause.areYouSureDialogText, "AreYouSure"},
      {pause.pauseDialogAudioSettingsText, "AudioSettings"},
      {pause.pauseDialogControllerSettingsText, "ControllerSettings"},
      {pause.pauseDialogMusicText, "Music"},
      {pause.pauseDialogSoundFXText, "SoundFX"},
      {pause.pauseDialogLeftSideText, "LeftSide"},
      {pause.pauseDialogRightSideText, "RightSide"},
      {pause.pauseDialogStickControlsText, "StickController"},
      {pause.pauseDialogMotionControlsText, "MotionText"},
      {start.mpTitlePlayerText, "Multiplayer"},
      {start.mpWaitingForPlayerText, "WaitingForPlayer"},
      {start.mpHowToPlayText, "HowToPlayMultiplayer"},
  };
  for (const auto& [button, key] : buttons) WexHelper::SetCustomButton(button, key);
  for (const auto& [text, key] : texts) WexHelper::SetCustomText(text, key);
  WexHelper::SetTextButton(start.mpHowToPlayOkButton, "OK");
  WexHelper::SetSceneObjectWidth(displays.playersHighScoreSceneObject, "HighScoreWidth");
}

void HUD::SetMusicAndSoundLevels() {
  if (audio.musicSlider) {
    audio.musicSlider->Get<SliderDrag>()->SetCurrentValue(SoundManager::Instance->MusicVolume());
  }
  if (audio.soundFXSlider) {
    audio.soundFXSlider->Get<SliderDrag>()->SetCurrentValue(
        SoundManager::Instance->SoundFXVolume());
  }
}

void HUD::SliderDraggedMusic(float position) {
  // The volume goes to `SoundManager` first, because `SetAudioMusic` asks it whether the music is
  // on.
  SoundManager::Instance->SetMusicVolume(position);
  SetAudioMusic();
}

void HUD::SliderDraggedSound(float position) {
  SoundManager::Instance->SetSoundFXVolume(position);
  SetAudioSoundFX();
}

void HUD::SetAudioMusic() { SetMusicSoundImage(true, SoundManager::Instance->MusicOn()); }

void HUD::SetAudioSoundFX() { SetMusicSoundImage(false, SoundManager::Instance->SoundOn()); }

void HUD::SetMusicSoundImage(bool music, bool on) {
  if (music) {
    ShowPicture(audio.MusicImage, on ? audio.MusicOnSprite : audio.MusicOffSprite);
  } else {
    ShowPicture(audio.SoundFXImage, on ? audio.SoundFXOnSprite : audio.SoundFXOffSprite);
  }
}

void HUD::TestButtonClicked() {
  // Shows both off pictures without touching `SoundManager`; the next call of `SetAudioMusic` or
  // `SetAudioSoundFX` brings back the real state.
  SetMusicSoundImage(true, false);
  SetMusicSoundImage(false, false);
}

void HUD::ControllerSettingChanged(int newControlType) {
  // By the numbers of the control types.
  const Ref<SceneObject> buttons[] = {controller.leftSideButton, controller.rightSideButton,
                                      controller.tiltButton};
  const TexturePtr& plain = controller.controllerButtonTexture2D;
  // Every button is cleared of its tick first. A number outside 0 to 2 therefore leaves them all
  // plain and saves nothing.
  for (const auto& button : buttons) ShowPicture(button, platform::WholeSprite(plain, {0, 0}));

  if (newControlType >= 0 && newControlType < std::ssize(buttons)) {
    // Opening the dialog shows the choice again, which has nothing new to keep.
    const auto chosen = static_cast<UserSettings::PlayerControlType>(newControlType);
    // Where the first screen has said that nothing will be kept, a choice holds for the run.
    const bool kept = platform::prefs::WhyChangesMayNotLast() == platform::prefs::Trouble::kNone;
    // The order of the tests matters: an unchanged choice skips the save, any other is tried, and
    // a failed save counts as saved when changes are not expected to last, so that no warning
    // appears for it.
    const bool saved = chosen == UserSettings::playerControlType ||
                       UserSettings::SaveTogether([chosen] {
                         UserSettings::playerControlType = chosen;
                         UserSettings::SaveUserPreferences();
                       }) ||
                       !kept;
    // Set here as well, so that the choice holds for this run whatever came of the save.
    if (!kept) UserSettings::playerControlType = chosen;
    if (pause.pauseDialogNotSavedText) {
      if (!saved) WexHelper::SetCustomText(pause.pauseDialogNotSavedText, "ControlsNotSaved");
      pause.pauseDialogNotSavedText->SetActive(!saved);
    }
    // Called after the setting has its final value for this choice.
    if (gameLogic) gameLogic->ShowJoystick();
    // The tick stays where the profile has it.
    const int ticked = static_cast<int>(UserSettings::playerControlType);
    // `MergeTwoTexture2Ds` draws into its first argument. Without a copy the tick would go into
    // the texture that all three buttons share, and would stay there when the choice moved on.
    const TexturePtr copy =
        plain ? MergeTexture2D({plain}, plain->Width(), plain->Height()) : nullptr;
    if (ticked >= 0 && ticked < std::ssize(buttons)) {
      // With a setting of 1, the ticked copy goes on `rightSideButton` while the other two keep
      // the plain texture.
      ShowPicture(buttons[ticked], platform::WholeSprite(
                                       MergeTwoTexture2Ds(copy, controller.tickTexture2D), {0, 0}));
    }
  }
  if (gameLogic) gameLogic->ShowOrHideJoystick(false);
}

// Pixels are copied without blending, so where textures overlap the last in the list wins. Each is
// cut off at `width` and `height`; with a single texture of that size the result is a plain copy.
// An empty list gives null.
TexturePtr HUD::MergeTexture2D(const std::vector<TexturePtr>& textures, int width, int height) {
  if (textures.empty()) return nullptr;
  auto merged = std::make_shared<platform::Texture>(width, height);
  for (const TexturePtr& texture : textures) {
    for (int y = 0; y < std::min(height, texture->Height()); ++y) {
      for (int x = 0; x < std::min(width, texture->Width()); ++x) {
        merged->SetPixel(x, y, texture->Pixel(x, y));
      }
    }
  }
  return merged;
}

// Lays `second` over the top rows of `first`, changes `first` in place and returns that same
// texture. If either is null the result is null and nothing is drawn.
TexturePtr HUD::MergeTwoTexture2Ds(TexturePtr first, const TexturePtr& second) {
  if (!first || !second) return nullptr;
  // Lines up the last rows of both: with heights of 100 and 40, `bottom` is 60, and rows 60 to 99
  // of `first` take rows 0 to 39 of `second`.
  const int bottom = first->Height() - second->Height();
  for (int y = bottom; y < first->Height(); ++y) {
    for (int x = 0; x < first->Width(); ++x) {
      const Color over = second->Pixel(x, y - bottom);
      // The alpha of the upper pixel is its weight: 0 keeps the pixel below, 1 replaces it, and
      // 0.25 mixes in a quarter.
      first->SetPixel(x, y, Lerp(first->Pixel(x, y), over, over.a));
    }
  }
  first->Apply();
  return first;
}

}  // namespace wex
