#pragma once

#include <array>

#include "services/vocabulary.h"

namespace wex {

/// The player's picture in its frame, with name, level and experience.
struct ProfileBox {
  /// Draws the frame. It is a sorting group, and the rest of the box is below it.
  Ref<SceneObject> userProfile;
  Ref<SceneObject> userProfileAvatar, userProfileXPBarForeground;
  Ref<SceneObject> userProfileGamerNameText, userProfileGamerLevelText;
  Ref<SceneObject> userProfileCurrentLevelText, userProfileNextLevelText;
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
};

}  // namespace wex
