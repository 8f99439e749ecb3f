#pragma once

#include <vector>

#include "bonuses/bonus_manager.h"
#include "frontend/characterchoice_arrows.h"
#include "services/vocabulary.h"

namespace wex {

class GameLogic;

/// Shows what the session tells it, and passes the presses of the game scene's buttons back.
class HUD : public platform::Component {
 public:
  enum class HUD_BUTTON_STATE { BLANK = 0, AVAILABLE = 1, SELECTED = 2 };

  /// Degrees that the gauge's needle has turned when no health is left.
  static constexpr float MAXIMUM_ROTATION = 266;
  static constexpr int kBonusSlots = 4;

  // What the scene sets.

  Ref<SceneObject> hudObject;
  Ref<SceneObject> hUDHealthGauge;
  Ref<SceneObject> pauseButton;
  /// Each shows its bonus in the sprite renderer of its first child.
  std::vector<Ref<SceneObject>> hudBonusButtons;
  float joystickMoveAmount = 0.5f;
  /// The share of its way that the needle goes in a second.
  float scoreSpeed = 0.4f;

  /// Milo's sign is found by the name "Milo hud".
  struct Signs {
    Ref<SceneObject> hudTobin, hudTobinSignText;
    Ref<SceneObject> hudTilda, hudTildaSignText;
    Ref<SceneObject> hudMiloSignText;
  } signs;

  struct Displays {
    Ref<SceneObject> playersScoreTitle, playersScore;
    Ref<SceneObject> playersHighScoreSceneObject, playersHighScoreTitle, playersHighScore;
    Ref<SceneObject> zombiesLeftSinglePlayer, zombiesLeftMultiplayer;
  } displays;

  struct AudioSettings {
    Ref<SceneObject> musicSlider, soundFXSlider;
    Ref<SceneObject> MusicImage, SoundFXImage;
    SpritePtr MusicOnSprite, MusicOffSprite, SoundFXOnSprite, SoundFXOffSprite;
  } audio;

  struct ControllerSettings {
    Ref<SceneObject> leftSideButton, rightSideButton, tiltButton;
    TexturePtr controllerButtonTexture2D, tickTexture2D;
  } controller;

  struct PauseDialog {
    Ref<SceneObject> pauseSettingsContinueButton, pauseSettingsQuitButton;
    Ref<SceneObject> pauseDialogAudioSettingsText, pauseDialogMusicText, pauseDialogSoundFXText;
    Ref<SceneObject> pauseDialogControllerSettingsText;
    Ref<SceneObject> pauseDialogLeftSideText, pauseDialogRightSideText;
    Ref<SceneObject> pauseDialogStickControlsText, pauseDialogMotionControlsText;
    /// Shown while the last choice of controls could not be kept.
    Ref<SceneObject> pauseDialogNotSavedText;
    Ref<SceneObject> areYouSureDialogText, areYouSureCancelButton, areYouSureQuitButton;
  } pause;

  /// The grey buttons stand in for the two that cannot be pressed just now.
  struct StartDialog {
    Ref<SceneObject> mpTitlePlayerText, mpWaitingForPlayerText, mpTestingTimesDialogText;
    /// Says what the buttons are for, or that a server is being looked for.
    Ref<SceneObject> mpHintText;
    Ref<SceneObject> mpHostButton, mpHostGreyButton, mpQuickMatchButton, mpQuickMatchGreyButton;
    Ref<SceneObject> mpCancelButton, mpGoBackButton, mpLanButton;
    Template lobby;
    Ref<SceneObject> mpStartDialogCanvas, mpHowToPlayText, mpHowToPlayOkButton;
  } start;

  // displays.cpp

  CharacterchoiceArrows::CHARACTER_CHOICE PlayingAsTobin =
      CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN;

  void OnCreated() override;
  void OnShown() override;
  void OnStarted() override;
  void FrameStep() override;
  /// Finds the session, unless it is known already.
  void Initialise();
  void EnableHUD(bool enable);
  void SetPlayerToUse();
  void SetPlayersHealth(int playersHealth, int maxHudHealth);
  /// Turns the needle by a share of its whole way; with `reset`, from the full mark.
  void AdjustHealth(float healthPercentage, bool reset);
  void SetPlayerScore(int score);
  void SetPlayerHighScore(int score);
  void SetZombiesLeftSinglePlayer(int zombiesLeft);
  void SetZombiesLeftMultiplayer(int mine, int theirs);
  void SetRoundText(int roundNumber);
  void ScreenshotButtonPressed();
  void EmailDebugButtonPressed() {}
  /// Nudges the stick left, up, right or down, for 0 to 3.
  void MoveCursor(int pos);

  // bonus_bar.cpp

  void SetMaxAmountOfBonusButtons(int maxNoButtons);
  void ShowHideButton(int buttonNo, bool show);
  bool AddBonusToList(Ref<SceneObject> bonus);
  bool RemoveBonusFromList(Ref<SceneObject> bonus);
  int GetCurrentAmountOfBonuses() const { return bonusManager.CurrentBonuses; }
  const std::vector<Ref<SceneObject>>& GetBonusArray() const { return bonusManager.BonusArray(); }
  std::vector<Ref<SceneObject>>& GetBonusList() { return bonusList; }
  HUD_BUTTON_STATE ButtonState(int buttonNo) const { return currentButtonStates.at(buttonNo); }
  void HudButtonPressed(int buttonNo);
  void SetHudButtonState(int buttonNo);

  // pause_dialog.cpp

  void EnablePauseButton(bool enable);
  void PauseButtonClicked();
  void PauseContinueClicked();
  void PauseQuitButtonClicked();
  void AreYouSureCancelClicked();
  void AreYouSureQuitClicked();
  void RefreshLanguage();
  void SetMusicAndSoundLevels();
  void SliderDraggedMusic(float position);
  void SliderDraggedSound(float position);
  void SetAudioMusic();
  void SetAudioSoundFX();
  void SetMusicSoundImage(bool music, bool on);
  void TestButtonClicked();
  /// Takes a `UserSettings::PlayerControlType`.
  void ControllerSettingChanged(int newControlType);
  /// A new picture into which each of `textures` is written in turn.
  static TexturePtr MergeTexture2D(const std::vector<TexturePtr>& textures, int width, int height);
  /// Lays `second` over the upper left of `first`, and gives `first`.
  static TexturePtr MergeTwoTexture2Ds(TexturePtr first, const TexturePtr& second);

  // start_dialog.cpp

  /// Hosts a room, or with false closes it again.
  void HostMultiplayerGame(bool create);
  void QuickMatchMultiplayerGame();
  /// Swaps the start dialog for the lobby.
  void LanMultiplayerGame();
  void HowToPlayMPOk();
  void EnableDisableHostButtons(bool enable);
  void EnableDisableOnlyHostButtons(bool enable);
  void EnableDisableQuickMatchButtons(bool enable);

 private:
  void MoveGauge();
  void ShowRoomState();
  bool IsButton(int buttonNo) const;
  void ChangeButton(int buttonNo, HUD_BUTTON_STATE state);

  Ref<GameLogic> gameLogic;
  Ref<SceneObject> hudSignTextToUse;

  struct Gauge {
    int maxHudHealth = 100;
    int currentHudHealth = 100;  ///< where the needle last came to rest
    int playersHealth = 100;     ///< where it is going
    float scoreTParam = 0;       ///< how far it has got
  } gauge;

  BonusManager bonusManager{kBonusSlots};
  std::vector<HUD_BUTTON_STATE> currentButtonStates =
      std::vector<HUD_BUTTON_STATE>(kBonusSlots, HUD_BUTTON_STATE::BLANK);
  std::vector<Ref<SceneObject>> bonusList;
};

}  // namespace wex
