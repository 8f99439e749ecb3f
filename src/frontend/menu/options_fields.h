#pragma once

#include <vector>

#include "services/vocabulary.h"

namespace platform {
class AudioSource;
}

namespace wex {

struct OptionsRoom {
  Ref<SceneObject> audioSettingsButton, controllerSettingsButton, ideaAndFeedbackButton;
  Ref<SceneObject> audioSettingsButtonText, controllerSettingsButtonText, ideaAndFeedbackButtonText;
  Ref<SceneObject> optionsExitDoorButton, optionsExitDoorButtonText, hangInThereText;

  Ref<SceneObject> TobinOptions;
  AudioClipPtr tobinOptionsAudio;
  Ref<platform::AudioSource> tobinOptionsAudioSource;

  /// A playlist, which goes on only while it has a source.
  std::vector<AudioClipPtr> optionsSounds;
  int optionsPlayIndex = 0;
  Ref<platform::AudioSource> optionsAudioSource;
};

struct AudioDialog {
  Ref<SceneObject> audioSettings;
  Ref<SceneObject> audioSettingsTitleText, audioSettingsMusicText, audioSettingsSoundFXText;
  /// The knobs, each with its `SliderDrag`.
  Ref<SceneObject> musicSlider, soundFXSlider;
  /// Of each pair one is shown, and that is the state of the switch.
  Ref<SceneObject> musicon, musicoff, soundon, soundoff;
};

struct ControllerDialog {
  Ref<SceneObject> controllersettings;
  Ref<SceneObject> tiltControlButton, leftControlButton, rightControlButton;
  /// Stands on the chosen button.
  Ref<SceneObject> tickImage;
  /// Its renderer is enabled while vibration is on.
  Ref<SceneObject> vibrationTickImage;
  Ref<SceneObject> controllerSettingsTitleText, controllerSettingsMotionText;
  Ref<SceneObject> controllerSettingsStickControllerText, controllerSettingsVibrationText;
  Ref<SceneObject> controllerSettingsLeftsideText, controllerSettingsRightsideText;
};

struct LanguageChoice {
  Ref<SceneObject> languageDialog, chooseLanguageTitleText, goBacklanguageButton;
  Ref<SceneObject> uklanguageButton, uslanguageButton, germanlanguageButton;
  /// The flag of the chosen language is bright, and the others are dull.
  SpritePtr ukActiveSprite, usActiveSprite, germanActiveSprite;
  SpritePtr ukDeactivatedSprite, usDeactivatedSprite, germanDeactivatedSprite;
};

}  // namespace wex
