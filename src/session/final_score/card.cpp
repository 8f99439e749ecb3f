/*
 * Fills and places the player's profile card in the results scene. Its level and experience come
 * from the running figures in `count`, not from the stored profile, so the card can climb towards
 * totals that are stored already. Whatever changes those figures has to call SetUserProfileData
 * afterwards, as CountXP and ShowRosette do.
 */
#include "frontend/avatar_sprite.h"
#include "frontend/card_writing.h"
#include "frontend/menu/parts.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_object.h"
#include "services/saturating.h"
#include "services/wex_helper.h"
#include "session/final_score.h"

namespace wex {
namespace {

using menu::SpriteOf;

using std::to_string;

std::string Describe(const TexturePtr& picture) {
  return picture ? to_string(picture->Width()) + "x" + to_string(picture->Height()) : "";
}

}  // namespace

void FinalScore::LoadAvatar() {
  const UserSettings::SOURCE source = UserSettings::gamerAvatarSource;
  WexHelper::AddDebug("fs::a, UserSettings.gamerAvatarSource: " + NameOf(source));
  // One source has a picture file of its own; any other reads the common avatar file.
  const TexturePtr saved =
      WexHelper::LoadPNG(source == UserSettings::SOURCE::FACEBOOK ? UserSettings::FACEBOOK_FILE_NAME
                                                                  : UserSettings::AVATAR_FILE_NAME);
  WexHelper::AddDebug("fs::a, savedAvatar: " + Describe(saved));
  WexHelper::AddDebug("fs::a, avatarTexture: " + Describe(profile.avatarTexture));
  if (saved) WexHelper::AddDebug("fs::a, using the Saved Avatar rather than the default one");
  // The saved picture comes first, then the scene's default texture. If no sprite comes of either,
  // SetUserProfileAvatar takes the one on profile.avatar.
  SetUserProfileAvatar(AvatarSprite(saved ? saved : profile.avatarTexture));
}

void FinalScore::SetUserProfileAvatar(SpritePtr picture) {
  SpriteOf(profile.userProfileAvatar) = picture ? std::move(picture) : SpriteOf(profile.avatar);
  profile.userProfileAvatar->SetLocalPosition({-kAvatarSide / 2, -kAvatarSide / 2, 0});
}

void FinalScore::PositionUserProfile() {
  constexpr float kMargin = 1;
  const std::vector<Vec2> corners = WexHelper::GetLowerLeftAndUpperRight();
  const Vec2 size = WexHelper::GetWorldSizesWidthHeight(profile.userProfile);
  // Places the card by the upper left corner of the view. With corners (-8, -5) and (8, 5) and a
  // size of 3 by 2, x is -8 + 3 + 1 = -4 and y is 5 - 3 = 2.
  ChangeUserProfilePosition({corners[0].x + size.x + kMargin, corners[1].y - (size.y + kMargin)});
}

void FinalScore::ChangeUserProfilePosition(Vec3 position) {
  // The position is in world units but the card is a widget on a canvas, so it goes through screen
  // coordinates into the canvas's own.
  const Vec2 onScreen = platform::Camera::Main()->WorldToScreen(position.Xy());
  profile.userProfile->Get<platform::Widget>()->SetAnchoredPosition(
      profile.userProfileCanvas->Get<platform::Widget>()->ScreenToLocal(onScreen));
}

void FinalScore::ShowUserProfile(bool show) {
  // The card is filled before it is shown, so that it does not appear with old figures.
  if (show) SetUserProfileData();
  profile.userProfile->SetActive(show);
}

void FinalScore::SetUserProfileData() {
  const Experience& shown = count.shown;
  const int level = SaturatingAdd(shown.level, count.rosettesShown);
  card::WriteName(profile);
  card::WriteLevel(profile, level);
  card::WriteExperience(profile, shown.xp, shown.threshold);
  card::WriteNextLevel(profile, level);
  card::FillBar(profile, shown.xp, shown.threshold);

  currentFrameType = shown.frame;
  const auto frame = static_cast<std::size_t>(currentFrameType);
  // A frame number outside the array falls back to the first picture, so frameArray needs at least
  // one entry.
  SpriteOf(profile.userProfile) = profile.frameArray[frame < profile.frameArray.size() ? frame : 0];
}

void FinalScore::IncrementPlayersCurrentXP() {
  // The stored and the shown experience both grow by a tenth, rounded down: 95 becomes 104, and
  // anything from 0 to 9 stays as it is.
  for (int* xp : {&UserSettings::playersCurrentXP, &count.shown.xp}) {
    *xp = SaturatingAdd(*xp, *xp / 10);
  }
  SetUserProfileData();
}

}  // namespace wex
