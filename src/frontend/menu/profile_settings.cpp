/*
 * Opens and closes the profile settings, the boxes inside them for the name and for confirmations,
 * and the notice of a failed save. `currentState` follows what is open: `MAIN_SCREEN`, then
 * `SETTINGS`, then `USERPASSWORD` or the state given with a question. `ReturnToProfileSettings` is
 * the common way back from a box: it hides every dialog, shows the settings again and restores
 * `SETTINGS`. The notice stands apart from this and leaves `currentState` alone, so it can appear
 * in any room.
 */
#include <utility>

#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "services/wex_helper.h"

namespace wex {

void presstoplay::ideaandfeedbackon() {
  if (currentState != STATE::MAIN_SCREEN) return;
  // Filling the card is what picks the frame, and the frame is switched off below, so it must not
  // be null by then.
  if (!profile.currentPictureFrameSceneObject) SetUserProfileData();
  WexHelper::ClickAndVibrate();
  Switch(true, {settings.profileSettings, settings.profileSettingsTitleText});
  Switch(false, {settings.profileSettingsEraseProfileText, profile.avatar,
                 profile.currentPictureFrameSceneObject});
  // Must run before `SetFramePosition`, which measures from whichever link button is active.
  SetFacebookButtons();
  ShowDimmer();
  EnableOrDisableOptionsButtons(false);
  // Also refills and shows the card, since the `USER_PROFILE` case ends with
  // `ShowUserProfile(true)`.
  SetFramePosition(FRAME_POSITION::USER_PROFILE);
  currentState = STATE::SETTINGS;
}

void presstoplay::ideaandfeedbackoff() {
  WexHelper::ClickAndVibrate();
  EnableOrDisableOptionsButtons(true);
  HideAvatars();
  // This call and the next both go through `ReturnToProfileSettings`, which shows the settings and
  // the card and sets `SETTINGS`. The lines after them undo that, so they have to stay below.
  HideResetConfirmationDialog();
  HideUsernameDialog();
  Switch(false, {settings.profileSettings, settings.profileSettingsTitleText,
                 settings.profileSettingsEraseProfileText, blackBackground, profile.userProfile,
                 profile.avatar, profile.currentPictureFrameSceneObject});
  SetFramePosition(FRAME_POSITION::MAIN_SCREEN);
  currentState = STATE::MAIN_SCREEN;
}

void presstoplay::ShowProfileButtons(bool show) {
  Switch(show, {settings.changeAvatarButton, settings.changeUsernameButton,
                settings.chooselanguageButton, settings.changeSkinsButton,
                settings.resetProfileButton, settings.profileSettingsXButton});
  // All three link buttons go off in either case, and when showing, `SetFacebookButtons` decides
  // afterwards which to bring back.
  Switch(false, {settings.linkToFacebookButton, settings.removeLinkToFacebookButton,
                 settings.definitelyRemoveLinkToFacebookButton});
  if (show) SetFacebookButtons();
}

void presstoplay::ShowProfileSettingsBox(bool show) {
  ShowProfileButtons(show);
  Switch(show, {settings.ProfileSettingsBox, settings.profileSettingsTitleText});
  ShowUserProfile(show);
}

// Lighter than `ShowProfileSettingsBox`: the box and the card are left as they are, so a dialog
// can open over the box.
void presstoplay::ShowOrHideProfileInformation(bool show) {
  WexHelper::ClickAndVibrate();
  ShowProfileButtons(show);
  settings.profileSettingsTitleText->SetActive(show);
}

// The list that `ReturnToProfileSettings` relies on. A dialog object missing from it would stay on
// screen after going back, unless `ShowProfileButtons` hides it, as it does the button that
// confirms removing the link.
void presstoplay::HideAllDialogButtons() {
  Switch(false, {purchase.purchaseTheAvatarDialog, purchase.purchaseTheAvatarGoBackButton,
                 purchase.purchaseAvatarBuyButton, purchase.purchaseAvatarBuyGreyedButton,
                 purchase.purchaseAvatarContinueButton, purchase.purchaseAvatarAnimation});
  Switch(false,
         {settings.usernameBox, settings.usernameBoxSaveButton, settings.usernameBoxGoBackButton,
          settings.usernameText, settings.usernameTextInput, settings.sceneCanvas});
  Switch(false,
         {settings.profileSettingsEraseProfileText, settings.resetConfirmationBox,
          settings.resetConfirmationBoxSaveButton, settings.resetConfirmationBoxGoBackButton});
  Switch(false,
         {avatarBoxes.avatarbox, avatarBoxes.avatarBoxGoBackButton, avatarBoxes.mainAvatarbox,
          avatarBoxes.mainAvatarBoxGoBackButton, avatarBoxes.mainAvatarCanvas});
}

// Only changes whether the buttons respond. They stay visible, unlike with
// `EnableOrDisableOptionsButtons`.
void presstoplay::TurnUnderlyingButtonsOnOrOff(bool on) {
  for (const Thing& button : {options.audioSettingsButton, options.optionsExitDoorButton,
                              options.ideaAndFeedbackButton, options.controllerSettingsButton}) {
    menu::SetInteractable(button, on);
  }
}

void presstoplay::ReturnToProfileSettings() {
  HideAllDialogButtons();
  // Brings the link buttons back before the next line places the card against one of them.
  ShowProfileSettingsBox(true);
  SetFramePosition(FRAME_POSITION::USER_PROFILE);
  currentState = STATE::SETTINGS;
}

void presstoplay::ChangeUsername() {
  WexHelper::ClickAndVibrate();
  ShowProfileDialog();
}

void presstoplay::ShowProfileDialog() {
  ShowOrHideProfileInformation(false);
  // The title was hidden a line earlier and is shown again here, now above the name box.
  Switch(true, {settings.usernameBox, settings.usernameBoxSaveButton,
                settings.usernameBoxGoBackButton, settings.usernameText, settings.usernameTextInput,
                settings.sceneCanvas, settings.profileSettingsTitleText});
  const auto field = settings.usernameTextInput->Get<platform::TextField>();
  field->SetValue(UserSettings::gamerTag);
  field->SetFocused(true);
  Switch(false, {profile.avatar, profile.currentPictureFrameSceneObject, profile.userProfile});
  currentState = STATE::USERPASSWORD;
}

void presstoplay::SaveUsername() {
  WexHelper::ClickAndVibrate();
  // A blank name is refused without a message, and the dialog stays open with the text as typed.
  if (GamerTagTextChanged(settings.usernameTextInput->Get<platform::TextField>()->Value())) {
    HideUsernameDialog();
  }
}

// The result says whether the text was accepted, not whether it was stored. Three spaces give
// false; a real name gives true even when saving fails, so the dialog closes and the notice
// explains.
bool presstoplay::GamerTagTextChanged(const std::string& text) {
  if (platform::IsBlank(text)) return false;
  // Name and source are saved as one group because they belong together: the source marks the name
  // as the player's own.
  const bool saved = UserSettings::SaveTogether([&text] {
    UserSettings::SaveGamerTag(text);
    UserSettings::SaveGamerTagSource(UserSettings::SOURCE::OWN);
  });
  if (!saved) ShowSaveFailure("NameNotSaved");
  return true;
}

void presstoplay::ShowSaveFailure(const char* key) {
  WexHelper::SetCustomText(settings.saveFailedText, key);
  // In whichever room the player is.
  const Vec2 room = platform::Camera::Main()->Object().Position().Xy();
  // Takes x and y from the camera and keeps the notice's own depth: a camera at (20, 0) and a
  // notice at depth -5 give (20, 0, -5).
  settings.saveFailedNotice->SetPosition({room.x, room.y, settings.saveFailedNotice->Position().z});
  settings.saveFailedNotice->SetActive(true);
}

void presstoplay::TellIfChangesMayNotLast() {
  struct Told {
    bool told = false;
  };
  // The first call sets the mark even when there turns out to be no trouble, so the cause is
  // looked up at most once in a run.
  if (std::exchange(platform::PerRun<Told>().told, true)) return;
  using enum platform::prefs::Trouble;
  switch (platform::prefs::WhyChangesMayNotLast()) {
    case kNone:
      return;
    case kDiskFull:
      return ShowSaveFailure("ProfileNotKeptFull");
    case kReadOnly:
      return ShowSaveFailure("ProfileNotKeptReadOnly");
    case kPathTooLong:
      return ShowSaveFailure("ProfileNotKeptLongPath");
    case kOther:
      return ShowSaveFailure("ProfileNotKeptUnknown");
  }
}

void presstoplay::SaveFailureUnderstood() {
  WexHelper::ClickAndVibrate();
  settings.saveFailedNotice->SetActive(false);
  // The flag is cleared before the game starts, so a delayed start happens once, and later notices
  // are merely closed.
  if (std::exchange(startWhenUnderstood, false)) startGame();
}

void presstoplay::HideUsernameDialog() {
  WexHelper::ClickAndVibrate();
  ReturnToProfileSettings();
}

// One box serves several questions. The caller supplies the text's key, the button that carries
// out the action, and the state to be in while the question is open.
void presstoplay::ShowConfirmation(const char* questionKey, Thing confirmButton, STATE state) {
  WexHelper::ClickAndVibrate();
  ShowProfileButtons(false);
  Switch(false, {profile.avatar, profile.currentPictureFrameSceneObject, profile.userProfile});
  WexHelper::SetCustomText(settings.profileSettingsEraseProfileText, questionKey);
  Switch(true, {settings.resetConfirmationBox, settings.resetConfirmationBoxGoBackButton,
                confirmButton, settings.profileSettingsEraseProfileText});
  currentState = state;
}

void presstoplay::ShowResetConfirmationDialog() {
  ShowConfirmation("EraseProfile", settings.resetConfirmationBoxSaveButton, STATE::RESET);
}

// Closes the question without acting on it. `ResetProfile` and `ideaandfeedbackoff` call it too,
// the latter even when no question is open, which only hides what is already hidden.
void presstoplay::HideResetConfirmationDialog() {
  WexHelper::ClickAndVibrate();
  ReturnToProfileSettings();
}

}  // namespace wex
