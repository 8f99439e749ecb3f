#include "frontend/card_writing.h"

#include <algorithm>

#include "frontend/menu/parts.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/user_settings.h"

namespace wex::card {

using menu::TextOf;
using std::to_string;

void WriteName(const ProfileCard& card) {
  TextOf(card.userProfileGamerNameText) = UserSettings::gamerTag;
}

void WriteLevel(const ProfileCard& card) {
  TextOf(card.userProfileGamerLevelText) = (DontDestroy::Instance ? Translate("Level") : "") +
                                           to_string(UserSettings::playersCurrentXPLevel);
}

void WriteExperience(const ProfileCard& card) {
  TextOf(card.userProfileCurrentLevelText) =
      to_string(UserSettings::playersCurrentXP) + "/" + to_string(UserSettings::playersNextXPLevel);
}

void WriteNextLevel(const ProfileCard& card) {
  TextOf(card.userProfileNextLevelText) =
      to_string(SaturatingAdd(UserSettings::playersCurrentXPLevel, 1));
}

void FillBar(const ProfileCard& card) {
  const float share =
      platform::Clamp01(static_cast<float>(UserSettings::playersCurrentXP) /
                        static_cast<float>(std::max(UserSettings::playersNextXPLevel, 1)));
  // The y scale is the full length: the x scale has been shortened before.
  const float full = card.userProfileXPBarForeground->LocalScale().y;
  card.userProfileXPBarForeground->SetLocalScale({share * full, full, 0});
}

}  // namespace wex::card
