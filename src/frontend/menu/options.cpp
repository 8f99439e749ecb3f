/*
 * Runs the options room with its sound and control dialogs. Each dialog opens by way of
 * `ShowOptionsDimmer`, which also takes the room's buttons away, and gives them back on closing.
 * While the sound dialog is open, the sound manager holds the working levels and switches, and the
 * on and off pictures are redrawn from it after each change. Closing reads sliders and pictures
 * back into the manager and then asks it to store them. The control dialog instead hands each
 * choice to `settingsScript` at once.
 */
#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/graphics/renderer.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/slider_drag.h"

namespace wex {
namespace {

using ControlType = UserSettings::PlayerControlType;

SoundManager& Sound() { return *SoundManager::Instance; }

// Takes the field by reference in order to clear it. For `optionsAudioSource` the null also ends
// the playlist, since `OptionsAudioFinished` starts nothing more without a source.
void StopAndForget(Ref<platform::AudioSource>& source) {
  if (source) source->Stop();
  source = nullptr;
}

void ShowAudioDialog(const AudioDialog& audio, bool show) {
  presstoplay::Switch(show, {audio.audioSettings, audio.audioSettingsTitleText,
                             audio.audioSettingsMusicText, audio.audioSettingsSoundFXText});
}

// Serves both a press and `ShowControls`, so drawing the tick also sets the control type again to
// the value just read. The click is left out while `initialising` is set.
void SelectControl(presstoplay& controller, Ref<SceneObject> button, ControlType type) {
  if (!controller.initialising) WexHelper::ClickAndVibrate();
  controller.controls.tickImage->SetPosition(button->Position());
  controller.settingsScript->SetPlayerControlType(type, true);
}

}  // namespace

void presstoplay::showOptionsPage() {
  WexHelper::ClickAndVibrate();
  options.TobinOptions->SetActive(true);
  // Without this, opening the page twice would lose the handle of the first sound, and
  // `Optionsexit` could no longer stop it.
  StopAndForget(options.tobinOptionsAudioSource);
  options.tobinOptionsAudioSource = Sound().PlaySingleInPool(options.tobinOptionsAudio, true);
  animator->SetTrigger("options");
}

void presstoplay::OptionsTobin() { options.TobinOptions->SetActive(false); }

void presstoplay::Optionsexit() {
  StopAndForget(options.optionsAudioSource);
  StopAndForget(options.tobinOptionsAudioSource);
  animator->SetTrigger("options_exit");
}

void presstoplay::EnableOrDisableOptionsButtons(bool enable) {
  Switch(enable, {options.audioSettingsButton, options.controllerSettingsButton,
                  options.ideaAndFeedbackButton, options.optionsExitDoorButton,
                  options.optionsExitDoorButtonText, options.audioSettingsButtonText,
                  options.controllerSettingsButtonText, options.ideaAndFeedbackButtonText,
                  options.hangInThereText});
}

// One switch for both dialogs: dimmer on means room buttons off, and the reverse. The dimmer's
// order is set before it is shown.
void presstoplay::ShowOptionsDimmer(bool show) {
  SetDimmerOrder(show ? menu::kLowDimmerOrder : menu::kRestingDimmerOrder);
  if (show) {
    ShowDimmer();
  } else {
    blackBackground->SetActive(false);
  }
  EnableOrDisableOptionsButtons(!show);
}

void presstoplay::OptionsAudioFinished() {
  const int count = static_cast<int>(options.optionsSounds.size());
  // Steps first and wraps afterwards: with three sounds the index runs 0, 1, 2, 0. With an empty
  // list it returns to 0, and the next test leaves before the list is read.
  if (++options.optionsPlayIndex >= count) options.optionsPlayIndex = 0;
  if (!options.optionsAudioSource || count == 0) return;
  // The callback leads back into this method, which is what keeps the list going round. It tests
  // its reference first, so it does nothing once the menu is gone.
  options.optionsAudioSource = Sound().PlayMusicWithCallback(
      options.optionsSounds[static_cast<std::size_t>(options.optionsPlayIndex)],
      [self = Ref(this)] {
        if (self) self->OptionsAudioFinished();
      });
}

void presstoplay::Audiosettings() {
  // A second press while the dialog is open finds `STATE::AUDIO` and does nothing.
  if (currentState != STATE::MAIN_SCREEN) return;
  currentState = STATE::AUDIO;
  WexHelper::ClickAndVibrate();
  ShowSoundLevels();
  ShowAudioDialog(audio, true);
  ShowOptionsDimmer(true);
}

void presstoplay::ShowSoundLevels() {
  audio.musicSlider->Get<SliderDrag>()->SetCurrentValue(Sound().MusicVolume());
  audio.soundFXSlider->Get<SliderDrag>()->SetCurrentValue(Sound().SoundFXVolume());
  SetAudioMusic();
  SetAudioSoundFX();
}

void presstoplay::music() {
  Sound().SetMusicOn(!Sound().MusicOn());
  SetAudioMusic();
}

void presstoplay::sound() {
  Sound().SetSoundOn(!Sound().SoundOn());
  SetAudioSoundFX();
}

// The switch is redrawn after a drag because a new level also sets it.
void presstoplay::presstoplay_sliderDraggedMusic(float position) {
  Sound().SetMusicVolume(position);
  SetAudioMusic();
}

void presstoplay::presstoplay_sliderDraggedSound(float position) {
  Sound().SetSoundFXVolume(position);
  SetAudioSoundFX();
}

// The two pictures must stay opposite, because `CloseAudiosettings` takes the state of the switch
// from `musicon` alone.
void presstoplay::SetAudioMusic() {
  audio.musicon->SetActive(Sound().MusicOn());
  audio.musicoff->SetActive(!Sound().MusicOn());
}

void presstoplay::SetAudioSoundFX() {
  audio.soundon->SetActive(Sound().SoundOn());
  audio.soundoff->SetActive(!Sound().SoundOn());
}

void presstoplay::CloseAudiosettings() {
  WexHelper::ClickAndVibrate();
  // Leaving the room comes here too, and a closed dialog has nothing new to say.
  if (!audio.audioSettings->Active()) ShowSoundLevels();
  // The levels go first, because setting one also sets its switch.
  Sound().SetMusicVolume(audio.musicSlider->Get<SliderDrag>()->CurrentValue());
  Sound().SetSoundFXVolume(audio.soundFXSlider->Get<SliderDrag>()->CurrentValue());
  // Nothing redraws the pictures between the level calls and here, so they still hold the player's
  // choice. With the slider at 0.6 and the music off, the level call sets the switch, and this
  // line turns it off again.
  Sound().SetMusicOn(audio.musicon->Active());
  Sound().SetSoundOn(audio.soundon->Active());
  // A failed save does not keep the dialog open: the notice is raised and closing goes on.
  if (!Sound().UpdateSoundAndMusic(false)) ShowSaveFailure("SoundNotSaved");

  ShowAudioDialog(audio, false);
  ShowOptionsDimmer(false);
  SetFramePosition(FRAME_POSITION::MAIN_SCREEN);
  currentState = STATE::MAIN_SCREEN;
}

// Works through the level: no source is stopped and no field of this object changes.
void presstoplay::StopAllMusic() { Sound().SetMusicVolume(0); }

// Leaves `currentState` alone, so it is the removal of the room's buttons that keeps their dialogs
// from being opened over this one.
void presstoplay::ControllerSettings() {
  WexHelper::ClickAndVibrate();
  controls.controllersettings->SetActive(true);
  ShowOptionsDimmer(true);
}

void presstoplay::ShowControls() {
  switch (settingsScript->GetPlayerControlType()) {
    case ControlType::JOYSTICK_TO_THE_LEFT:
      LeftControlSelected();
      break;
    case ControlType::JOYSTICK_TO_THE_RIGHT:
      RightControlSelected();
      break;
    // Any type other than the two joystick ones is shown, and set, as tilt.
    default:
      TiltControlSelected();
  }
  controls.vibrationTickImage->Get<platform::Renderer>()->SetEnabled(UserSettings::vibrationOn);
}

void presstoplay::LeftControlSelected() {
  SelectControl(*this, controls.leftControlButton, ControlType::JOYSTICK_TO_THE_LEFT);
}

void presstoplay::RightControlSelected() {
  SelectControl(*this, controls.rightControlButton, ControlType::JOYSTICK_TO_THE_RIGHT);
}

void presstoplay::TiltControlSelected() {
  SelectControl(*this, controls.tiltControlButton, ControlType::TILT);
}

void presstoplay::VibrationClickerSelected() {
  if (!initialising) WexHelper::ClickAndVibrate();
  // Worked out after the click, which is therefore still given under the old setting.
  const bool vibrate = !UserSettings::vibrationOn;
  controls.vibrationTickImage->Get<platform::Renderer>()->SetEnabled(vibrate);
  settingsScript->TurnVibrationOnOff(vibrate, true);
}

void presstoplay::CloseControllersettings() {
  WexHelper::ClickAndVibrate();
  ShowOptionsDimmer(false);
  controls.controllersettings->SetActive(false);
}

}  // namespace wex
