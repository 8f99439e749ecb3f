#pragma once

#include <array>

#include "frontend/profile_card.h"
#include "services/vocabulary.h"

namespace wex {

/// The profile card as the menu has it.
struct ProfileBox : ProfileCard {
  /// Opens the main avatar box. It shows only in the profile settings.
  Ref<SceneObject> viewAvatarsButton;
  /// The same picture outside the box.
  Ref<SceneObject> avatar;

  /// One for each `FRAME_TYPE`. The one in use is also the marker of the avatar grids.
  std::array<Ref<SceneObject>, 4> pictureFrames;
  Ref<SceneObject> currentPictureFrameSceneObject;
  Vec3 userProfileFramePosition{-399, -226.85f, 0};
};

/// The profile settings, and the dialogs that open inside them.
struct ProfileSettings {
  Ref<SceneObject> profileSettings, ProfileSettingsBox, profileSettingsTitleText;
  Ref<SceneObject> profileSettingsXButton;
  Ref<SceneObject> changeAvatarButton, changeUsernameButton, chooselanguageButton;
  Ref<SceneObject> changeSkinsButton, linkToFacebookButton, resetProfileButton;
  Ref<SceneObject> removeLinkToFacebookButton;

  Ref<SceneObject> usernameBox, usernameBoxSaveButton, usernameBoxGoBackButton, usernameText;
  Ref<SceneObject> usernameTextInput;
  /// Carries the input field, and is off except while the name is being changed.
  Ref<SceneObject> sceneCanvas;

  /// Asks before a reset, and before the link is removed.
  Ref<SceneObject> resetConfirmationBox, profileSettingsEraseProfileText;
  Ref<SceneObject> resetConfirmationBoxSaveButton, resetConfirmationBoxGoBackButton;
  Ref<SceneObject> definitelyRemoveLinkToFacebookButton;
  Ref<SceneObject> ResetConfirmed, profileResetText;
  Ref<SceneObject> facebookLinkErrorDialog, facebookLinkErrorText;
  /// Says that a change of name or language could not be stored.
  Ref<SceneObject> saveFailedNotice, saveFailedText;
};

}  // namespace wex
