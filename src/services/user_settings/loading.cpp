/*
 * Reads the stored profile into the fields of UserSettings. GetSavedSettings runs five loaders,
 * which mostly go through small helpers that skip a missing key, so such a field keeps what it
 * held before the load. A value that fails its check gives way to a fallback, and the helpers note
 * the key with that fallback in a per-run record. Saving asks the record through CountedAsDefault,
 * so damaged text is not overwritten while the field still equals its fallback. The GetGamer
 * methods read single keys for callers.
 */
#include <map>

#include "platform/device/numbers.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "services/encrypted_prefs_store.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::IsBlank;
using platform::prefs::HasKey;

/// The keys whose stored values could not be read, with what each counts as.
struct Unreadable {
  // Kept as text so that numbers and strings share one map. Both sides have to format alike: a
  // level of 1 is noted as "1.000000" by std::to_string, and saving compares it in that same form.
  std::map<std::string, std::string, std::less<>> countsAs;
};

// Each of these leaves the field alone when its key is missing, and gives it `unsound` when the
// stored value fails its check. Two reads with different defaults agree only on a sound value.

int ReadInt(const char* key, int unsound) {
  const int value = EncryptedPrefsStore::GetInt(key, unsound);
  // Flipping the lowest bit gives a default that differs from `unsound`, whatever it is. With 500
  // the second read uses 501: a sound 500 comes back twice and passes, while a damaged value gives
  // 500 and then 501 and is noted.
  if (value != EncryptedPrefsStore::GetInt(key, unsound ^ 1))
    UserSettings::CountAsDefault(key, std::to_string(unsound));
  return value;
}

// `unsound` is a plain int even when the field is an enumeration, since the store holds the
// number.
template <class IntOrEnumeration>
void LoadInt(const char* key, IntOrEnumeration& field, int unsound = 0) {
  if (HasKey(key)) field = static_cast<IntOrEnumeration>(ReadInt(key, unsound));
}

// Only a stored 1 is true, so a sound 2 would read as false. A failed check is noted as "1" or
// "0", which is how saving writes a flag after casting it to int.
void LoadFlag(const char* key, bool& field, bool unsound = false) {
  if (HasKey(key)) field = ReadInt(key, unsound) == 1;
}

void LoadLevel(const char* key, float& field) {
  if (!HasKey(key)) return;
  // An unreadable level counts as 1. The second read then gives 0, and the mismatch exposes it.
  field = EncryptedPrefsStore::GetFloat(key, 1);
  if (field != EncryptedPrefsStore::GetFloat(key, 0))
    UserSettings::CountAsDefault(key, std::to_string(field));
}

void LoadString(const char* key, std::string& field, std::string_view unsound) {
  if (!HasKey(key)) return;
  field = EncryptedPrefsStore::GetString(key, unsound);
  // The added "?" makes the two defaults differ even when `unsound` is empty.
  if (field != EncryptedPrefsStore::GetString(key, std::string(unsound) + "?"))
    UserSettings::CountAsDefault(key, field);
}

// The key is tested first because GetGamerSpecialBoolValue stores its default under a key that it
// does not find, so merely loading would write to the profile.
void LoadBoundFlag(const char* key, bool& field) {
  if (HasKey(key)) field = UserSettings::GetGamerSpecialBoolValue(key, false);
}

}  // namespace

void UserSettings::CountAsDefault(const std::string& key, const std::string& value) {
  platform::PerRun<Unreadable>().countsAs[key] = value;
}

// True while `value` is still what the damaged key counted as, and the caller should then leave
// the store alone. If a damaged high score counted as 0, saving 0 keeps the damaged text. Saving
// 120 drops the entry and stores, and a later 0 is stored like any other value.
bool UserSettings::CountedAsDefault(const std::string& key, const std::string& value) {
  auto& countsAs = platform::PerRun<Unreadable>().countsAs;
  const auto found = countsAs.find(key);
  if (found == countsAs.end()) return false;
  if (found->second == value) return true;
  countsAs.erase(found);  // it has changed, and is stored from now on
  return false;
}

void UserSettings::GetSavedSettings() {
  LoadPreferences();
  LoadProgress();
  LoadFlags();
  LoadStatistics();
  LoadLevelResults();
}

void UserSettings::LoadPreferences() {
  LoadLevel(musicLevelKey, musicLevel);
  LoadLevel(soundFXLevelKey, soundFXLevel);
  // A new profile, and one that has been reset, hears both.
  if (!HasKey(musicOnKey)) musicOn = true;
  if (!HasKey(soundFXOnKey)) soundFXOn = true;
  LoadFlag(musicOnKey, musicOn, true);
  // Makes the audio follow the flag just read, so it has to come after LoadFlag. The second
  // argument is false because loading must not write the preferences back.
  if (HasKey(musicOnKey)) TurnMusicOnOff(musicOn, false);
  LoadFlag(soundFXOnKey, soundFXOn, true);
  LoadFlag(vibrationOnKey, vibrationOn, true);

  // On a first run, and after a reset, this stores all preferences as they stand in memory. What
  // follows then reads them back.
  if (!HasKey(playerControlKey))
    SetPlayerControlType(PlayerControlType::JOYSTICK_TO_THE_LEFT, true);
  LoadInt(playerControlKey, playerControlType);

  // Set before the read, so that TOBIN is the result both for a missing key and for a value that
  // fails its check.
  playAsTobin = CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN;
  LoadInt(playAsTobinKey, playAsTobin, static_cast<int>(playAsTobin));
  // The game scene is laid out for a HUD on the right, so the stored side is not honoured.
  ShowHUDOnLeft(false, false);

  // A code that is blank, or of a language that the game does not have, speaks English. It is not
  // stored: the store keeps what it holds until the player chooses.
  const std::string code = platform::ToLower(
      platform::Trim(EncryptedPrefsStore::GetString(gamerChosenLanguageConst, "")));
  const bool known =
      code == gamerLanguageGBConst || code == gamerLanguageUSConst || code == gamerLanguageDConst;
  // A blank code is not reported, since a profile in which no language was ever chosen reads that
  // way too.
  if (!known && !code.empty())
    WexHelper::AddDebug("UserSettings, unknown language: '" + code + "'");
  gamerChosenLanguage = known ? code : gamerLanguageGBConst;
}

void UserSettings::LoadProgress() {
  LoadInt(playersXP, playersCurrentXP);
  // The last argument serves only a value that fails its check: a damaged level counts as 1 and a
  // damaged threshold as 500. It is not used for a missing key.
  LoadInt(playersCurrentXPLevelConst, playersCurrentXPLevel, 1);
  LoadInt(playersXPNextLevel, playersNextXPLevel, 500);
  LoadInt(highScoreKey, highestScore);
  LoadString(gamerTagConst, gamerTag, DEFAULT_GAMER_TAG);
  LoadInt(gamerTagSourceConst, gamerTagSource);
  LoadInt(gamerAvatarSourceConst, gamerAvatarSource);
  LoadString(gamerAvatarNameConst, gamerAvatarName, "Avatar_Tobin");
  LoadInt(gamerFrameTypeConst, gamerFrameType);
  LoadInt(gamerMaxAvailableLevelConst, gamerMaxAvailableLevel, 1);
  LoadInt(gamerMaxShownLevelConst, gamerMaxShownLevel, 1);
  LoadInt(gamerMaxPlayedLevelConst, gamerMaxPlayedLevel);
  // LoadCoins would treat a missing key as an older profile and store a bound 0, hence the test.
  if (HasKey(gamerCoinsConst)) LoadCoins();
  LoadString(gamerBoughtAvatarsConst, gamerBoughtAvatars, "");
  // The list is derived from the text, so it is rebuilt as soon as the text has been read.
  if (HasKey(gamerBoughtAvatarsConst)) CreateBoughtList();
  LoadString(facebookFriendsConst, facebookFriends, DEFAULT_GAMER_TAG);

  LoadBoundFlag(gamerSecretNeighbourSavedConst, gamerSecretNeighbourSaved);
  LoadBoundFlag(gamerNoAdvertsConst, gamerNoAdverts);
  LoadBoundFlag(gamerPlayInHalloweenCostumeConst, gamerPlayInHalloweenCostume);
  LoadBoundFlag(gamerPlayWithHalloweenMapConst, gamerPlayWithHalloweenMap);
  // The test keeps GetGamerSpecialIntValue from storing a 0 under a missing key.
  if (HasKey(gamerSkinConst)) gamerSkin = SKINS{GetGamerSpecialIntValue(gamerSkinConst, 0)};
}

void UserSettings::LoadFlags() {
  LoadFlag(gamerBeenToShopConst, gamerBeenToShop);
  LoadFlag(gamerHowToPlayVisitedConst, gamerHowToPlayVisited);
  LoadFlag(gamerHowToPlayMPVisitedConst, gamerHowToPlayMPVisited);
  LoadFlag(gamerSurveyDialogDisplayedConst, gamerSurveyDialogDisplayed);
  LoadFlag(gamerFirstTimeConst, gamerFirstTime);
  LoadFlag(sendAnonymousMachineDataKey, sendAnonymousMachineData);
  LoadFlag(sendAnonymousUsageDataKey, sendAnonymousUsageData);
  LoadFlag(anonymousMachineDataSentKey, anonymousMachineDataSent);
  try {
    // GetGamerBoolValue throws for a missing key, which here simply means that the game has not
    // been played yet.
    firstTimePlayed = GetGamerBoolValue(firstTimePlayedConst, true);
  } catch (const platform::Failure&) {
    firstTimePlayed = true;
  }
}

void UserSettings::LoadStatistics() {
  LoadInt(gamerLevelsPlayedConst, gamerLevelsPlayed);
  LoadInt(gamerZombiesKilledConst, gamerZombiesKilled);
  LoadInt(gamerBonusesUsedConst, gamerBonusesUsed);
  LoadInt(gamerBuildingsSavedConst, gamerBuildingsSaved);
  LoadInt(gamerRoundThirtyReachedConst, gamerRoundThirtyReached);
  LoadInt(gamerSinglePlayerGameTimeConst, gamerSinglePlayerGameTime);
  LoadInt(gamerMultiPlayerGameTimeConst, gamerMultiPlayerGameTime);
  if (HasKey(totalTimePlayedKey)) {
    const auto total =
        platform::ParseInt64(EncryptedPrefsStore::GetString(totalTimePlayedKey, "0"));
    // The total is stored as text because it is read as a 64-bit number. Text that is no number
    // counts as 0 and is noted, so that saving an unchanged 0 leaves it in place.
    totalTimePlayed = total.value_or(0);
    if (!total) CountAsDefault(totalTimePlayedKey, std::to_string(totalTimePlayed));
  }

  // These are read even when missing, which is how a reset clears them.
  const auto read = [](const char* key) { return GetGamerIntValue(key, 0); };
  gamerSinglePlayerZombiesKilled = read(gamerSinglePlayerZombiesKilledConst);
  gamerSinglePlayerBonusesUsed = read(gamerSinglePlayerBonusesUsedConst);
  gamerSinglePlayerBuildingsLost = read(gamerSinglePlayerBuildingsLostConst);
  gamerSinglePlayerGamesPlayed = read(gamerSinglePlayerGamesPlayedConst);
  gamerSinglePlayerGamesWon = read(gamerSinglePlayerGamesWonConst);
  gamerSinglePlayerGamesLost = read(gamerSinglePlayerGamesLostConst);
  gamerSinglePlayerCoinsRecovered = read(gamerSinglePlayerCoinsRecoveredConst);
  gamerSinglePlayerLongestGamePlayed = read(gamerSinglePlayerLongestGamePlayedConst);
  gamerSinglePlayerTotalTimePlayed = read(gamerSinglePlayerTotalTimePlayedConst);
  gamerMultiPlayerZombiesKilled = read(gamerMultiPlayerZombiesKilledConst);
  gamerMultiPlayerBonusesUsed = read(gamerMultiPlayerBonusesUsedConst);
  gamerMultiPlayerBuildingsLost = read(gamerMultiPlayerBuildingsLostConst);
  gamerMultiPlayerGamesPlayed = read(gamerMultiPlayerGamesPlayedConst);
  gamerMultiPlayerGamesWon = read(gamerMultiPlayerGamesWonConst);
  gamerMultiPlayerGamesLost = read(gamerMultiPlayerGamesLostConst);
  gamerMultiPlayerCoinsRecovered = read(gamerMultiPlayerCoinsRecoveredConst);
  gamerMultiPlayerLongestGamePlayed = read(gamerMultiPlayerLongestGamePlayedConst);
  gamerMultiPlayerTotalTimePlayed = read(gamerMultiPlayerTotalTimePlayedConst);
}

void UserSettings::LoadLevelResults() {
  const std::string text = platform::prefs::GetString(playerStatsKey);
  // Malformed text leaves `playerStats` empty, and SaveUserPreferences then skips its key.
  playerStats = PlayerStats::parse(text);
  if (!playerStats) {
    WexHelper::AddDebug("UserSettings::GetSavedSettings, malformed PLAYER_STATS left as it is: '" +
                        text + "'");
  }
}

void UserSettings::CreateBoughtList() {
  // Cleared first, so that loading again does not list each avatar twice. Empty names are dropped:
  // "a,,b" gives two entries.
  gamerBoughtAvatarsList.clear();
  if (IsBlank(gamerBoughtAvatars)) return;
  for (const std::string_view name : platform::SplitDroppingEmpty(gamerBoughtAvatars, ",")) {
    gamerBoughtAvatarsList.emplace_back(name);
  }
}

// A blank key gives -1 and not `defaultValue`, which is for a key that is missing or unreadable.
int UserSettings::GetGamerIntValue(const std::string& key, int defaultValue) {
  return IsBlank(key) ? -1 : EncryptedPrefsStore::GetInt(key, defaultValue);
}

float UserSettings::GetGamerFloatValue(const std::string& key, float defaultValue) {
  return IsBlank(key) ? -1 : EncryptedPrefsStore::GetFloat(key, defaultValue);
}

// None means that the key itself was blank. A missing key gives `defaultValue`.
std::optional<std::string> UserSettings::GetGamerStringValue(const std::string& key,
                                                             std::string_view defaultValue) {
  if (IsBlank(key)) return std::nullopt;
  return EncryptedPrefsStore::GetString(key, defaultValue);
}

// Unlike the other getters, this throws platform::Failure for a blank or missing key, so callers
// must be ready to catch it. `defaultValue` therefore matters only when the key exists but its
// value fails the check. Any number other than 0 is true.
bool UserSettings::GetGamerBoolValue(const std::string& key, bool defaultValue) {
  if (IsBlank(key) || !HasKey(key)) {
    platform::Log("UserSettings::GetGamerBoolgValue, key: '" + key + "' doesn't exist");
    throw platform::Failure("Unknown Key: '" + key + "'");
  }
  return EncryptedPrefsStore::GetInt(key, defaultValue) != 0;
}

}  // namespace wex
