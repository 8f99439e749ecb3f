/*
 * Writes the profile fields back to the preferences, in two ways. SaveUserPreferences compares a
 * group of fields with the store and writes only the differences, in one transaction, sparing
 * damaged values whose fallback has not changed. The single-value methods write and commit at
 * once, and those built on SaveField or AddToCount change the field in memory only after the
 * commit has succeeded. A failed commit is reported through WexHelper::AddDebug and by a result of
 * false.
 */
#include <algorithm>

#include "platform/device/numbers.h"
#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "services/encrypted_prefs_store.h"
#include "services/saturating.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::Json;

// SaveField picks among these overloads, and those of Describe, by the type of the field. A field
// of another type needs one of each.
void Store(const char* key, int value) { EncryptedPrefsStore::SetInt(key, value); }
// The number is what LoadInt casts back to the enumeration.
void Store(const char* key, UserSettings::SOURCE value) { Store(key, static_cast<int>(value)); }
void Store(const char* key, const std::string& value) {
  EncryptedPrefsStore::SetString(key, value);
}

std::string Describe(int value) { return std::to_string(value); }
std::string Describe(UserSettings::SOURCE value) { return NameOf(value); }
std::string Describe(const std::string& value) { return value; }

/// `subject` is the operation, and what it was to save.
bool Commit(const std::string& subject) {
  // The report is written only on failure, so callers build `subject` to read well before "has NOT
  // been saved".
  if (platform::prefs::Commit()) return true;
  WexHelper::AddDebug("UserSettings::" + subject + " has NOT been saved");
  return false;
}

// The field changes last, so after a failed commit memory still holds the old value. The write is
// unconditional: it does not ask CountedAsDefault, and so it replaces a damaged value even with
// its own fallback.
template <class T>
bool SaveField(T& field, const char* key, const T& value, const std::string& subject) {
  Store(key, value);
  if (!Commit(subject + ": " + Describe(value))) return false;
  field = value;
  return true;
}

// Each of these stores the value unless its key holds it already and passes its check, or holds
// what could not be read and the value is still what that counted as. The default handed to the
// getter differs from the value, so a failed check otherwise stores.

bool Kept(const char* key, const std::string& value) {
  // The key is tested first because a record may outlive its key: once the key is gone there is no
  // damaged text to protect, and the value has to be stored.
  return platform::prefs::HasKey(key) && UserSettings::CountedAsDefault(key, value);
}

void StoreIfChanged(const char* key, int value) {
  if (Kept(key, std::to_string(value))) return;
  // For a value of 7 the default is 6. A stored 7 that passes its check comes back as 7 and
  // nothing is written, while a damaged one comes back as 6 and is replaced.
  if (!platform::prefs::HasKey(key) || EncryptedPrefsStore::GetInt(key, value ^ 1) != value)
    EncryptedPrefsStore::SetInt(key, value);
}

void StoreIfChanged(const char* key, float value) {
  if (Kept(key, std::to_string(value))) return;
  // Floats have no bit to flip, so 0 is paired with 1 and every other value with 0.
  const float otherwise = value == 0 ? 1.0f : 0.0f;
  if (!platform::prefs::HasKey(key) || EncryptedPrefsStore::GetFloat(key, otherwise) != value)
    EncryptedPrefsStore::SetFloat(key, value);
}

void StoreIfChanged(const char* key, const std::string& value) {
  if (Kept(key, value)) return;
  // The default is one character longer than the value, so the two can never be equal.
  if (!platform::prefs::HasKey(key) || EncryptedPrefsStore::GetString(key, value + "?") != value)
    EncryptedPrefsStore::SetString(key, value);
}

/// Sets `friendsList`, which a "data" of null leaves at none. False when it is no list of friends.
bool ReadFriends(const std::string& reply) {
  // Text that does not parse and JSON without a "data" member both end in false, with
  // `friendsList` untouched.
  const auto json = Json::Parse(reply);
  const Json* data = json ? json->Member("data") : nullptr;
  if (!data) return false;
  // Only a list is taken over. For null the caller must already have cleared `friendsList`, or the
  // friends of an earlier reply would remain.
  if (data->kind == Json::Kind::List) UserSettings::friendsList = data->items;
  return data->kind == Json::Kind::List || data->kind == Json::Kind::Null;
}

}  // namespace

// Stores the fields as they stand, so the setters change a field first and then call this. On
// failure the fields keep their new values, and a caller that needs them undone has to go through
// SaveTogether.
bool UserSettings::SaveUserPreferences() {
  // One commit, and none at all when the store holds all of them already.
  platform::prefs::Transaction transaction;
  StoreIfChanged(musicLevelKey, musicLevel);
  StoreIfChanged(soundFXLevelKey, soundFXLevel);
  StoreIfChanged(musicOnKey, static_cast<int>(musicOn));
  StoreIfChanged(soundFXOnKey, static_cast<int>(soundFXOn));
  StoreIfChanged(vibrationOnKey, static_cast<int>(vibrationOn));
  StoreIfChanged(highScoreKey, highestScore);
  StoreIfChanged(playerControlKey, static_cast<int>(playerControlType));
  StoreIfChanged(hudKey, hudOnTheLeft);
  // Saved as text, to match the way LoadStatistics parses it.
  StoreIfChanged(totalTimePlayedKey, std::to_string(totalTimePlayed));
  StoreIfChanged(sendAnonymousMachineDataKey, static_cast<int>(sendAnonymousMachineData));
  StoreIfChanged(sendAnonymousUsageDataKey, static_cast<int>(sendAnonymousUsageData));
  StoreIfChanged(anonymousMachineDataSentKey, static_cast<int>(anonymousMachineDataSent));
  StoreIfChanged(playAsTobinKey, static_cast<int>(playAsTobin));
  // Only the points are stored here. The level and the next threshold go through SavePlayersXP.
  StoreIfChanged(playersXP, playersCurrentXP);
  // Without results in memory there is nothing to write, and malformed text that LoadLevelResults
  // could not parse stays in the store.
  if (playerStats) StoreIfChanged(playerStatsKey, playerStats->getPlayerStatsString());
  if (transaction.Commit()) return true;
  WexHelper::AddDebug(
      "UserSettings::SaveUserPreferences, the User's Preferences have NOT been saved");
  return false;
}

// The caller sets the three fields beforehand. They share one commit because level and threshold
// belong to the points, and a failure does not undo the fields.
bool UserSettings::SavePlayersXP() {
  Store(playersXP, playersCurrentXP);
  Store(playersCurrentXPLevelConst, playersCurrentXPLevel);
  Store(playersXPNextLevel, playersNextXPLevel);
  return Commit("SavePlayersXP, the new XP: " + std::to_string(playersCurrentXP));
}

// The score is stored as given. Whether it beats the old one is for the caller to decide.
bool UserSettings::SaveHighScore(int newHighScore) {
  return SaveField(highestScore, highScoreKey, newHighScore, "SaveHighScore, the new High Score");
}

bool UserSettings::SaveGamerTag(const std::string& newGamerTag) {
  return SaveField(gamerTag, gamerTagConst, newGamerTag, "SaveGamerTag, the new Gamer Tag");
}

bool UserSettings::SaveGamerTagSource(SOURCE source) {
  return SaveField(gamerTagSource, gamerTagSourceConst, source,
                   "SaveGamerTagSource, the new Gamer Tag Source");
}

bool UserSettings::SaveGamerAvatarSource(SOURCE source) {
  return SaveField(gamerAvatarSource, gamerAvatarSourceConst, source,
                   "SaveGamerAvatarSource, the new Gamer Avatar Source");
}

bool UserSettings::SaveGamerAvatarName(const std::string& name) {
  return SaveField(gamerAvatarName, gamerAvatarNameConst, name,
                   "SaveGamerAvatarName, the new Gamer Avatar Name");
}

bool UserSettings::SaveGamerFrameType(int frameType) {
  return SaveField(gamerFrameType, gamerFrameTypeConst, frameType,
                   "SaveGamerFrameType, the new Gamer Frame Type");
}

// No comparison with the present level is made, so a lower number replaces a higher one.
bool UserSettings::SaveGamerMaxAvailableLevel(int level) {
  return SaveField(gamerMaxAvailableLevel, gamerMaxAvailableLevelConst, level,
                   "SaveGamerMaxAvailableLevel, the new Gamer Max Available Level");
}

bool UserSettings::SaveGamerMaxShownLevel(int level) {
  return SaveField(gamerMaxShownLevel, gamerMaxShownLevelConst, level,
                   "SaveGamerMaxShownLevel, the new Gamer Max Shown Level");
}

bool UserSettings::SaveGamerMaxPlayedLevel(int level) {
  return SaveField(gamerMaxPlayedLevel, gamerMaxPlayedLevelConst, level,
                   "SaveGamerMaxPlayedLevel, the new Gamer Max Played Level");
}

bool UserSettings::SaveGamerZombiesKilled(int count) {
  return SaveField(gamerZombiesKilled, gamerZombiesKilledConst, count,
                   "SaveGamerZombiesKilled, the new Gamer Zombies Killed");
}

bool UserSettings::SaveGamerBonusesUsedConst(int count) {
  return SaveField(gamerBonusesUsed, gamerBonusesUsedConst, count,
                   "SaveGamerBonusesUsedConst, the new Gamer Bonuses Used");
}

// No reply at all is a valid case: it stores an empty text and leaves no friends, and the result
// is true if the commit succeeds.
bool UserSettings::SaveFacebookFriends(const std::optional<std::string>& reply) {
  const std::string text = reply.value_or("");
  Store(facebookFriendsConst, text);
  // Cleared before anything can fail, so that neither a failed commit nor a null "data" leaves the
  // previous friends standing.
  friendsList.reset();
  if (!platform::prefs::Commit() || (reply && !ReadFriends(text))) {
    WexHelper::AddDebug("UserSettings::SaveFacebookFriends, the new Facebook Friends: '" + text +
                        "', keyed on: '" + facebookFriendsConst + "' has NOT been saved");
    return false;
  }
  facebookFriends = text;
  return true;
}

// Names are compared without regard to case, so "avatar_tobin" is not added beside "Avatar_Tobin".
// A name must not contain a comma, because CreateBoughtList splits the stored text at commas. The
// text is set here without a commit of its own.
void UserSettings::AddAvatarToBoughtAvatarsList(std::string_view name) {
  const std::string wanted = platform::ToLower(platform::Trim(name));
  if (wanted.empty() || std::ranges::count(gamerBoughtAvatarsList, wanted, platform::ToLower) > 0)
    return;
  gamerBoughtAvatarsList.emplace_back(name);
  gamerBoughtAvatars = platform::Join(gamerBoughtAvatarsList, ",");
  Store(gamerBoughtAvatarsConst, gamerBoughtAvatars);
}

bool UserSettings::AddToCount(int amount, int& count, const std::string& key) {
  // A plain + that overflows an int is undefined in C++, so the sum goes through SaturatingAdd.
  const int total = SaturatingAdd(count, amount);
  if (!SaveGamerIntValue(total, key)) return false;
  // Raised only once the total is saved, so a failed save can be tried again without counting the
  // amount twice.
  count = total;
  return true;
}

// Writes the store alone. A field that mirrors the key is the caller's to update, as AddToCount
// does.
bool UserSettings::SaveGamerIntValue(int value, const std::string& key) {
  EncryptedPrefsStore::SetInt(key, value);
  return Commit("SaveGamerIntValue, the new int value: " + std::to_string(value) + ", keyed on: '" +
                key + "',");
}

bool UserSettings::SaveGamerFloatValue(float value, const std::string& key) {
  EncryptedPrefsStore::SetFloat(key, value);
  return Commit("SaveGamerFloatValue, the new float value: " + platform::FormatFloat(value) +
                ", keyed on: '" + key + "',");
}

bool UserSettings::SaveGamerBoolValue(bool value, const std::string& key) {
  // A bool is stored as the int 1 or 0, which suits both GetGamerBoolValue and the stricter test
  // for 1 in LoadFlag.
  EncryptedPrefsStore::SetInt(key, value);
  return Commit("SaveGamerBoolValue, the new bool value: " + platform::BoolText(value) +
                ", keyed on: '" + key + "'");
}

// The bound values, such as the coins, are also saved through here, already joined with the
// device's identifier.
bool UserSettings::SaveGamerStringValue(const std::string& value, const std::string& key) {
  EncryptedPrefsStore::SetString(key, value);
  return Commit("SaveGamerStringValue, the new string value: '" + value + "'");
}

}  // namespace wex
