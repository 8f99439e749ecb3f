/*
 * Puts the profile's name, level and experience on a card. The overloads without numbers take the
 * present values from UserSettings and pass them to those with numbers, which can equally show a
 * value on the way there.
 */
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

void WriteLevel(const ProfileCard& card) { WriteLevel(card, UserSettings::playersCurrentXPLevel); }

void WriteExperience(const ProfileCard& card) {
  WriteExperience(card, UserSettings::playersCurrentXP, UserSettings::playersNextXPLevel);
}

void WriteNextLevel(const ProfileCard& card) {
  WriteNextLevel(card, UserSettings::playersCurrentXPLevel);
}

void FillBar(const ProfileCard& card) {
  FillBar(card, UserSettings::playersCurrentXP, UserSettings::playersNextXPLevel);
}

void WriteLevel(const ProfileCard& card, int level) {
  // The translated word goes in front only while DontDestroy has an instance; otherwise the number
  // stands alone.
  TextOf(card.userProfileGamerLevelText) =
      (DontDestroy::Instance ? Translate("Level") : "") + to_string(level);
}

void WriteExperience(const ProfileCard& card, int xp, int threshold) {
  TextOf(card.userProfileCurrentLevelText) = to_string(xp) + "/" + to_string(threshold);
}

// The star beside the bar is the level that it leads to.
void WriteNextLevel(const ProfileCard& card, int level) {
  // At the largest int the level stays where it is instead of overflowing.
  TextOf(card.userProfileNextLevelText) = to_string(SaturatingAdd(level, 1));
}

void FillBar(const ProfileCard& card, int xp, int threshold) {
  // A threshold of 0 counts as 1, which avoids dividing by zero. 50 of 200 fills a quarter, and
  // 250 of 200 just the whole bar.
  const float share =
      platform::Clamp01(static_cast<float>(xp) / static_cast<float>(std::max(threshold, 1)));
  // The y scale is the full length: the x scale has been shortened before.
  const float full = card.userProfileXPBarForeground->LocalScale().y;
  card.userProfileXPBarForeground->SetLocalScale({share * full, full, 0});
}

}  // namespace wex::card
