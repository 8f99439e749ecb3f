/*
 * Fills the profile card from `UserSettings`, places it for the current room and chooses the
 * player's picture. Showing the card refills it first, so a caller that changes a setting and then
 * shows the card needs no separate refresh. Filling it also picks
 * `currentPictureFrameSceneObject`, which the avatar grids move about as their marker, so the card
 * must have been filled before the marker is placed.
 */
#include <algorithm>

#include "frontend/avatar_sprite.h"
#include "frontend/card_writing.h"
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using menu::SpriteOf;
using menu::TextOf;

constexpr Vec2 kScreenMargin{1.0f, 0.25f};
constexpr float kGapAboveButton = 0.5f;

}  // namespace

void presstoplay::ShowUserProfile(bool show) {
  if (show) SetUserProfileData();
  profile.userProfile->SetActive(show);
}

void presstoplay::SetUserProfileData() {
  SetUserProfileGamerName();
  SetUserProfileGamerLevel();
  SetUserProfileLevel();
  SetUserProfileCurrentLevel();
  SetUserProfileNextLevel();
  SetUserProfileProgressBar();
  // Must come before `GetFrame`, which reads this field. The stored number is not checked here,
  // because `GetFrame` deals with one out of range.
  currentFrameType = static_cast<FRAME_TYPE>(UserSettings::gamerFrameType);
  // `false` leaves all the frames hidden; only the sprite of the chosen one is wanted, for the
  // card's border.
  profile.currentPictureFrameSceneObject = GetFrame(false);
  SpriteOf(profile.userProfile) = SpriteOf(profile.currentPictureFrameSceneObject);
}

void presstoplay::SetUserProfileGamerName() { card::WriteName(profile); }

void presstoplay::SetUserProfileGamerLevel() {
  TextOf(profile.userProfileGamerLevelText) = std::to_string(UserSettings::playersCurrentXPLevel);
}

void presstoplay::SetUserProfileLevel() { card::WriteLevel(profile); }

void presstoplay::SetUserProfileCurrentLevel() { card::WriteExperience(profile); }

void presstoplay::SetUserProfileNextLevel() { card::WriteNextLevel(profile); }

void presstoplay::SetUserProfileProgressBar() { card::FillBar(profile); }

// Adds a tenth, rounded down: 505 becomes 555, while anything from 0 to 9 stays as it is. Near the
// top of the range the sum stops at the limit instead of overflowing. The new value is drawn but
// not saved here.
void presstoplay::IncrementPlayersCurrentXP() {
  int& experience = UserSettings::playersCurrentXP;
  experience = SaturatingAdd(experience, experience / 10);
  SetUserProfileData();
}

// Hides every frame before setting the chosen one, so at most one is on. An unknown type falls
// back to frame 0: with four frames a 7 is too large, and so is a -1, which turns into a huge
// unsigned number.
presstoplay::Thing presstoplay::GetFrame(bool show) {
  for (const Thing& frame : profile.pictureFrames) frame->SetActive(false);
  const auto index = static_cast<std::size_t>(currentFrameType);
  return profile.pictureFrames[index < profile.pictureFrames.size() ? index : 0]->SetActive(show);
}

void presstoplay::SetFramePosition(FRAME_POSITION kind, Vec3 frameVector) {
  currentFramePosition = kind;
  const Vec2 size = WexHelper::GetWorldSizesWidthHeight(profile.userProfile);
  const auto place = [this](Vec2 position, bool inSettings) {
    ChangeUserProfilePosition(position);
    profile.userProfile->Get<platform::SortingGroup>()->sortingOrder =
        inSettings ? menu::kProfileInSettingsOrder : menu::kProfileOnMainScreenOrder;
    profile.viewAvatarsButton->SetActive(inSettings);
  };

  switch (kind) {
    case FRAME_POSITION::MAIN_SCREEN:
      place(WexHelper::GetLowerLeftAndUpperRight().front() + kScreenMargin + Vec2{0, size.x / 2},
            false);
      break;
    case FRAME_POSITION::USER_PROFILE:
    case FRAME_POSITION::ABOUT: {
      // Depends on which link button is active, so `SetFacebookButtons` has to run before this
      // position is asked for.
      const Thing anchor = settings.linkToFacebookButton->Active()
                               ? settings.linkToFacebookButton
                               : settings.removeLinkToFacebookButton;
      const Vec2 corner = anchor->Get<platform::Widget>()->WorldRect().Min();
      // With the corner at (2, 3) and a card of 4 by 2, the card goes to (2 + 2, 3 + 2 + 0.5),
      // which is (4, 5.5).
      place(corner + Vec2{size.x / 2, size.y + kGapAboveButton}, true);
      ShowUserProfile(true);
      break;
    }
    case FRAME_POSITION::AVATARS:
      // Moves only the marker; the card keeps its place and its sorting order. `frameVector` is
      // used in this case alone.
      profile.currentPictureFrameSceneObject->SetLocalPosition(frameVector);
      break;
  }
}

void presstoplay::ChangeUserProfilePosition(Vec3 position) {
  profile.userProfile->SetPosition(position);
}

void presstoplay::LoadAvatar() {
  TexturePtr picture;
  const auto chosen =
      std::ranges::find(pictures.avatars, UserSettings::gamerAvatarName, &NamedTexture::name);
  // A name outside the list stands for a picture kept in a file, with `avatarTexture` when the
  // file does not load. A listed name brings its own texture, except that a Facebook one tries the
  // linked picture's file first.
  if (chosen == pictures.avatars.end()) {
    picture = WexHelper::LoadPNG(UserSettings::AVATAR_FILE_NAME);
    if (!picture) picture = pictures.avatarTexture;
  } else {
    if (platform::Contains(chosen->name, UserSettings::AVATAR_FACEBOOK_NAME)) {
      picture = WexHelper::LoadPNG(UserSettings::FACEBOOK_FILE_NAME);
    }
    if (!picture) picture = chosen->texture;
  }

  pictures.avatarTextureToUse = picture;
  const SpritePtr sprite = AvatarSprite(picture);
  // Goes before the next line because, given a null sprite, it borrows the one that `avatar` still
  // has.
  SetUserProfileAvatar(sprite);
  SpriteOf(profile.avatar) = sprite;
}

void presstoplay::SetUserProfileAvatar(SpritePtr sprite) {
  SpriteOf(profile.userProfileAvatar) = sprite ? std::move(sprite) : SpriteOf(profile.avatar);
  profile.userProfileAvatar->SetLocalPosition({-kAvatarSide / 2, -kAvatarSide / 2});
}

// Wants the exact Facebook name and a Facebook source before it tries the file, and otherwise uses
// the list. Gives null for a name that is not listed, so callers must test the result.
TexturePtr presstoplay::GetTexture(const std::string& name) const {
  if (name == UserSettings::AVATAR_FACEBOOK_NAME &&
      UserSettings::gamerAvatarSource == UserSettings::SOURCE::FACEBOOK) {
    if (TexturePtr linked = WexHelper::LoadPNG(UserSettings::FACEBOOK_FILE_NAME)) return linked;
  }
  const auto found = std::ranges::find(pictures.avatars, name, &NamedTexture::name);
  return found == pictures.avatars.end() ? nullptr : found->texture;
}

}  // namespace wex
