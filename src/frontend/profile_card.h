#pragma once

#include "services/vocabulary.h"

namespace wex {

/// The player's picture in its frame, with name, level and experience.
struct ProfileCard {
  /// Draws the frame. It is a sorting group, and the rest of the card is below it.
  Ref<SceneObject> userProfile;
  Ref<SceneObject> userProfileAvatar, userProfileXPBarForeground;
  Ref<SceneObject> userProfileGamerNameText, userProfileGamerLevelText;
  Ref<SceneObject> userProfileCurrentLevelText, userProfileNextLevelText;
};

}  // namespace wex
