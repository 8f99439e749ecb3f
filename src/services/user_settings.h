#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/characterchoice_arrows.h"
#include "platform/storage/json.h"
#include "services/player_stats.h"
#include "services/profile_keys.h"
#include "services/vocabulary.h"

namespace wex {

/// Every field of the profile, once: `FIELD(type, name, first value)`. They are declared from it,
/// and `RememberFields` keeps them all.
#define WEX_PROFILE_FIELDS(FIELD)                                                      \
  /* Preferences. */                                                                   \
  FIELD(float, musicLevel, 1)                                                          \
  FIELD(float, soundFXLevel, 1)                                                        \
  FIELD(bool, musicOn, false)                                                          \
  FIELD(bool, soundFXOn, false)                                                        \
  FIELD(bool, vibrationOn, false)                                                      \
  FIELD(int, hudOnTheLeft, 1)                                                          \
  FIELD(PlayerControlType, playerControlType, PlayerControlType::JOYSTICK_TO_THE_LEFT) \
  FIELD(auto, playAsTobin, CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN)             \
  FIELD(std::string, gamerChosenLanguage, gamerLanguageGBConst)                        \
  FIELD(bool, sendAnonymousMachineData, true)                                          \
  FIELD(bool, sendAnonymousUsageData, true)                                            \
  FIELD(bool, anonymousMachineDataSent, false)                                         \
  /* Who the player is. */                                                             \
  FIELD(std::string, gamerTag, DEFAULT_GAMER_TAG)                                      \
  FIELD(SOURCE, gamerTagSource, SOURCE::DEFAULT)                                       \
  FIELD(std::string, gamerAvatarName, {})                                              \
  FIELD(SOURCE, gamerAvatarSource, SOURCE::DEFAULT)                                    \
  FIELD(int, gamerFrameType, 0)                                                        \
  FIELD(std::string, facebookFriends, {})                                              \
  FIELD(std::optional<std::vector<platform::Json>>, friendsList, {})                   \
  /* Progress. */                                                                      \
  FIELD(int, highestScore, 0)                                                          \
  FIELD(int, playersCurrentXP, 0)                                                      \
  FIELD(int, playersCurrentXPLevel, 0)                                                 \
  FIELD(int, playersNextXPLevel, 500)                                                  \
  FIELD(int, gamerMaxAvailableLevel, 1)                                                \
  FIELD(int, gamerMaxShownLevel, 1)                                                    \
  FIELD(int, gamerMaxPlayedLevel, 0)                                                   \
  FIELD(std::string, gamerBoughtAvatars, {})                                           \
  FIELD(std::vector<std::string>, gamerBoughtAvatarsList, {})                          \
  /* None when the stored table could not be read. */                                  \
  FIELD(std::optional<PlayerStats>, playerStats, {})                                   \
  /* Bound to the device. */                                                           \
  FIELD(int, gamerCoins, 0)                                                            \
  FIELD(bool, gamerSecretNeighbourSaved, false)                                        \
  FIELD(bool, gamerNoAdverts, false)                                                   \
  FIELD(bool, gamerPlayInHalloweenCostume, false)                                      \
  FIELD(bool, gamerPlayWithHalloweenMap, false)                                        \
  FIELD(SKINS, gamerSkin, SKINS::DEFAULT)                                              \
  /* What the player has seen. */                                                      \
  FIELD(bool, firstTimePlayed, true)                                                   \
  FIELD(bool, gamerBeenToShop, false)                                                  \
  FIELD(bool, gamerHowToPlayVisited, false)                                            \
  FIELD(bool, gamerHowToPlayMPVisited, false)                                          \
  FIELD(bool, gamerSurveyDialogDisplayed, false)                                       \
  FIELD(bool, gamerFirstTime, false)                                                   \
  /* Statistics. Times are in seconds. */                                              \
  FIELD(std::int64_t, totalTimePlayed, 0)                                              \
  FIELD(int, levelsPlayed, 0)                                                          \
  FIELD(int, gamerLevelsPlayed, 0)                                                     \
  FIELD(int, gamerZombiesKilled, 0)                                                    \
  FIELD(int, gamerBonusesUsed, 0)                                                      \
  FIELD(int, gamerBuildingsSaved, 0)                                                   \
  FIELD(int, gamerRoundThirtyReached, 0)                                               \
  FIELD(int, gamerSinglePlayerZombiesKilled, 0)                                        \
  FIELD(int, gamerSinglePlayerBonusesUsed, 0)                                          \
  FIELD(int, gamerSinglePlayerBuildingsLost, 0)                                        \
  FIELD(int, gamerSinglePlayerGamesPlayed, 0)                                          \
  FIELD(int, gamerSinglePlayerGamesWon, 0)                                             \
  FIELD(int, gamerSinglePlayerGamesLost, 0)                                            \
  FIELD(int, gamerSinglePlayerCoinsRecovered, 0)                                       \
  FIELD(int, gamerSinglePlayerLongestGamePlayed, 0)                                    \
  FIELD(int, gamerSinglePlayerTotalTimePlayed, 0)                                      \
  FIELD(int, gamerSinglePlayerGameTime, 0)                                             \
  FIELD(int, gamerMultiPlayerZombiesKilled, 0)                                         \
  FIELD(int, gamerMultiPlayerBonusesUsed, 0)                                           \
  FIELD(int, gamerMultiPlayerBuildingsLost, 0)                                         \
  FIELD(int, gamerMultiPlayerGamesPlayed, 0)                                           \
  FIELD(int, gamerMultiPlayerGamesWon, 0)                                              \
  FIELD(int, gamerMultiPlayerGamesLost, 0)                                             \
  FIELD(int, gamerMultiPlayerCoinsRecovered, 0)                                        \
  FIELD(int, gamerMultiPlayerLongestGamePlayed, 0)                                     \
  FIELD(int, gamerMultiPlayerTotalTimePlayed, 0)                                       \
  FIELD(int, gamerMultiPlayerGameTime, 0)

/// The player's profile, preferences and statistics. They are loaded when the one instance is
/// created, and everyone reads the fields. A save commits at once; when it fails it logs that and
/// gives false.
class UserSettings : public platform::Component, public ProfileKeys {
 public:
  /// Where a name or an avatar came from.
  enum class SOURCE { DEFAULT = 0, BRAMBLEWICK = 1, FACEBOOK = 2, TWITTER = 3, OWN = 4 };
  enum class SKINS { DEFAULT = 0, HALLOWEEN_SKINS = 1, HALLOWEEN_MAPS = 2, HALLOWEEN_ALL = 3 };
  enum class PlayerControlType {
    JOYSTICK_TO_THE_LEFT = 0,
    JOYSTICK_TO_THE_RIGHT = 1,
    TILT = 2,
    UNKNOWN = 3,
  };

  static constexpr char DEFAULT_GAMER_TAG[] = "A. Gamer";
  static constexpr char AVATAR_FILE_NAME[] = "avatar.png";
  static constexpr char AVATAR_FACEBOOK_NAME[] = "facebook";
  static constexpr char FACEBOOK_FILE_NAME[] = "facebook.png";
  static constexpr char gamerLanguageGBConst[] = "gb";
  static constexpr char gamerLanguageUSConst[] = "us";
  static constexpr char gamerLanguageDConst[] = "d";
  static constexpr char gamerLanguageGBMissingConst[] = "Missing text string";
  static constexpr char gamerLanguageUSMissingConst[] = "Missing text string";
  static constexpr char gamerLanguageDMissingConst[] = "Fehlende Textzeichenfolge";
  /// Stands between the device's identifier and a value that is bound to the device.
  static constexpr char cc[] = "QV_QV";

  static inline Ref<UserSettings> Instance;

  // The fields, from the one list above.
#define WEX_DECLARE_FIELD(type, name, first) static inline type name = first;
  WEX_PROFILE_FIELDS(WEX_DECLARE_FIELD)
#undef WEX_DECLARE_FIELD

  void OnCreated() override;
  /// Off a mobile device, M and S switch the music and the effects, unless a text is being typed.
  void FrameStep() override;
  /// Loads every key. Most fields keep their value when their key is missing.
  void GetSavedSettings();

  // With `save`, these store all preferences. The first two also move the sound player's switch.
  /// Does nothing at all unless the object carries an audio source.
  void TurnMusicOnOff(bool on, bool save);
  void TurnSoundFXOnOff(bool on, bool save);
  void TurnVibrationOnOff(bool vibrate, bool save);
  void SetSoundLevel(float level, bool save);
  void SetMusicLevel(float level, bool save);
  void ShowHUDOnLeft(bool on, bool save);
  void SetPlayerControlType(PlayerControlType type, bool save);
  float GetSoundLevel() const { return soundFXLevel; }
  float GetMusicLevel() const { return musicLevel; }
  PlayerControlType GetPlayerControlType() const { return playerControlType; }

  /// Makes all that `change` saves one commit. When that fails, the store and every field above
  /// are as they were before, and it gives false.
  static bool SaveTogether(const std::function<void()>& change);

  /// Tries every key, and gives false when any failed.
  static bool SaveUserPreferences();
  /// Stores the three XP fields.
  static bool SavePlayersXP();

  // These set their field once the value is stored.
  static bool SaveHighScore(int newHighScore);
  static bool SaveGamerTag(const std::string& newGamerTag);
  static bool SaveGamerTagSource(SOURCE source);
  static bool SaveGamerAvatarSource(SOURCE source);
  static bool SaveGamerAvatarName(const std::string& name);
  static bool SaveGamerFrameType(int frameType);
  static bool SaveGamerMaxAvailableLevel(int level);
  static bool SaveGamerMaxShownLevel(int level);
  static bool SaveGamerMaxPlayedLevel(int level);
  static bool SaveGamerZombiesKilled(int count);
  static bool SaveGamerBonusesUsedConst(int count);
  /// Stores the reply in any case, and takes `friendsList` from its "data".
  static bool SaveFacebookFriends(const std::optional<std::string>& reply);

  /// Sets `gamerCoins` once they are stored, as the named saves do.
  static bool SaveGamerCoins(int newGamerCoins);
  /// Does not commit: the coins that pay for it do.
  static void AddAvatarToBoughtAvatarsList(std::string_view name);
  static void CreateBoughtList();

  /// Adds to one of the profile's counts, which stops at the ends of its range, and stores it.
  static bool AddToCount(int amount, int& count, const std::string& key);

  // These set no field. The special ones are bound to the device.
  static bool SaveGamerIntValue(int value, const std::string& key);
  static bool SaveGamerFloatValue(float value, const std::string& key);
  static bool SaveGamerBoolValue(bool value, const std::string& key);
  static bool SaveGamerStringValue(const std::string& value, const std::string& key);
  static bool SaveGamerSpecialIntValue(int value, const std::string& key);
  static bool SaveGamerSpecialBoolValue(bool value, const std::string& key);

  // A blank key gives -1, none or false.
  static int GetGamerIntValue(const std::string& key, int defaultValue);
  static float GetGamerFloatValue(const std::string& key, float defaultValue);
  static std::optional<std::string> GetGamerStringValue(const std::string& key,
                                                        std::string_view defaultValue);
  /// Throws a `Failure` for a key that is blank or missing.
  static bool GetGamerBoolValue(const std::string& key, bool defaultValue);
  /// A value of another device reads as 0. One in the older, unbound form is bound and rewritten.
  static int GetGamerSpecialIntValue(const std::string& key, int defaultValue);
  static bool GetGamerSpecialBoolValue(const std::string& key, bool defaultValue);

  static bool WearsHalloweenCostume() {
    return gamerSkin == SKINS::HALLOWEEN_SKINS || gamerSkin == SKINS::HALLOWEEN_ALL;
  }
  static bool UsesHalloweenMaps() {
    return gamerSkin == SKINS::HALLOWEEN_MAPS || gamerSkin == SKINS::HALLOWEEN_ALL;
  }

  static std::string getTextVersionOfUserSettings();
  static void PrintUserSettings();
  static bool FinalAnalytics();

  // A stored value that cannot be read counts as the default in this run, and is left in the store
  // as it is until its field changes. Each value is given as its decimal or its text.

  static void CountAsDefault(const std::string& key, const std::string& value);
  /// Whether the field still holds what the unreadable value of the key counted as.
  static bool CountedAsDefault(const std::string& key, const std::string& value);

 private:
  /// Gives a function that puts every field back to what it is now.
  static std::function<void()> RememberFields();
  /// Each run starts with this, so that one in the same process leaves nothing behind.
  static const std::function<void()> restoreDefaults;

  void LoadPreferences();
  static void LoadProgress();
  static void LoadCoins();
  static void LoadFlags();
  static void LoadStatistics();
  static void LoadLevelResults();
};

// The names of the values, for the log.
std::string NameOf(UserSettings::SOURCE source);
std::string NameOf(UserSettings::PlayerControlType type);

}  // namespace wex
