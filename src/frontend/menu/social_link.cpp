/*
 * Links the player's Facebook account to the profile and removes the link again. Linking is
 * asynchronous: LinkToFacebook gives FacebookConnection two callbacks, and a finished request
 * leads to LoadFacebookAvatar, which redraws the avatars. Which of the two link buttons shows
 * depends on the saved picture file, not on the login.
 */
#include "frontend/presstoplay.h"
#include "multiplayer/facebook_connection.h"
#include "platform/scene/scene.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

// Looked up afresh at each use; the result can be null, so callers test it first.
Ref<FacebookConnection> Connection() {
  const Ref<SceneObject> keeper = platform::Find("KeepAround");
  return keeper ? keeper->Get<FacebookConnection>() : nullptr;
}

}  // namespace

void presstoplay::SetFacebookButtons() {
  const bool linked = WexHelper::LoadPNG(UserSettings::FACEBOOK_FILE_NAME) != nullptr;
  settings.removeLinkToFacebookButton->SetActive(linked);
  settings.linkToFacebookButton->SetActive(!linked);
}

bool presstoplay::ProfileButtonsShow() const {
  return settings.resetProfileButton->ActiveInScene();
}

void presstoplay::LinkToFacebook() {
  const Ref<FacebookConnection> connection = Connection();
  if (!connection) return;
  // Read before FBLogin, because a login that completed inside that call would fetch the
  // information itself, and a later test would fetch it a second time.
  const bool wasLoggedIn = connection->IsLoggedIn();
  // The answers may come when the player has gone on to another dialog, or another scene.
  const Ref self(this);
  // The first callback runs after each answered request, not once per login, so LoadFacebookAvatar
  // has to bear being repeated.
  connection->FBLogin(
      [self] {
        if (self) self->LoadFacebookAvatar();
      },
      [self] {
        if (self && self->ProfileButtonsShow()) self->AmUnableToConnectToFacebook(true);
      });
  // A reset takes the picture away but leaves the account logged in, and then a login does nothing.
  if (wasLoggedIn) connection->GetFacebookInformation();
}

void presstoplay::LoadFacebookAvatar() {
  const Ref<FacebookConnection> connection = Connection();
  if (!connection || !connection->IsLoggedIn()) return;
  UpdateAvatarImages();
  LoadAvatar();
  if (ProfileButtonsShow()) SetFacebookButtons();
}

void presstoplay::AmUnableToConnectToFacebook(bool show) {
  // The error box and the settings box are exclusive: true swaps the settings for the error, false
  // brings them back.
  if (!settings.facebookLinkErrorDialog) return;
  settings.facebookLinkErrorDialog->SetActive(show);
  settings.ResetConfirmed->SetActive(false);
  ShowProfileSettingsBox(!show);
}

void presstoplay::ShowResetFacebookDialog() {
  ShowConfirmation("RemoveFacebookLink", settings.definitelyRemoveLinkToFacebookButton,
                   STATE::RESET_FACEBOOK);
}

void presstoplay::HideResetFacebookConfirmationDialog() {
  RemoveLinkToFacebook();
  WexHelper::SetCustomText(settings.profileSettingsEraseProfileText, "EraseProfile");
  HideResetConfirmationDialog();
}

void presstoplay::RemoveLinkToFacebook() {
  WexHelper::AddDebug("ptp::rltf");
  if (const Ref<FacebookConnection> connection = Connection()) connection->LogOut();
  // Must precede SetFacebookButtons, which loads this same file to decide which button to show.
  WexHelper::SaveTextureToFile(nullptr, UserSettings::FACEBOOK_FILE_NAME);
  UpdateAvatarImages();
  LoadAvatar();
  SetFacebookButtons();
}

// The scores are only logged when they arrive; nothing here waits for them.
void presstoplay::AmIAbleToGetFacebookFriends() {
  if (const Ref<FacebookConnection> connection = Connection()) connection->QueryScores();
}

}  // namespace wex
