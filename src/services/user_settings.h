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

  // A new field must be added to `RememberFields` too.

  // Preferences.
  static inline float musicLevel = 1;
  static inline float soundFXLevel = 1;
  static inline bool musicOn = false;
  static inline bool soundFXOn = false;
  static inline bool vibrationOn = false;
  static inline int hudOnTheLeft = 1;
  static inline PlayerControlType playerControlType = PlayerControlType::JOYSTICK_TO_THE_LEFT;
  static inline auto playAsTobin = CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN;
  static inline std::string gamerChosenLanguage = gamerLanguageGBConst;
  static inline bool sendAnonymousMachineData = true;
  static inline bool sendAnonymousUsageData = true;
  static inline bool anonymousMachineDataSent = false;

  // Who the player is.
  static inline std::string gamerTag = DEFAULT_GAMER_TAG;
  static inline SOURCE gamerTagSource = SOURCE::DEFAULT;
  static inline std::string gamerAvatarName;
  static inline SOURCE gamerAvatarSource = SOURCE::DEFAULT;
  static inline int gamerFrameType = 0;
  static inline std::string facebookFriends;
  static inline std::optional<std::vector<platform::Json>> friendsList;

  // Progress.
  static inline int highestScore = 0;
  static inline int playersCurrentXP = 0;
  static inline int playersCurrentXPLevel = 0;
  static inline int playersNextXPLevel = 500;
  static inline int gamerMaxAvailableLevel = 1;
  static inline int gamerMaxShownLevel = 1;
  static inline int gamerMaxPlayedLevel = 0;
  static inline std::string gamerBoughtAvatars;
  static inline std::vector<std::string> gamerBoughtAvatarsList;
  /// None when the stored table could not be read.
  static inline std::optional<PlayerStats> playerStats;

  // Bound to the device.
  static inline int gamerCoins = 0;
  static inline bool gamerSecretNeighbourSaved = false;
  static inline bool gamerNoAdverts = false;
  static inline bool gamerPlayInHalloweenCostume = false;
  static inline bool gamerPlayWithHalloweenMap = false;
  static inline SKINS gamerSkin = SKINS::DEFAULT;

  // What the player has seen.
  static inline bool firstTimePlayed = true;
  static inline bool gamerBeenToShop = false;
  static inline bool gamerHowToPlayVisited = false;
  static inline bool gamerHowToPlayMPVisited = false;
  static inline bool gamerSurveyDialogDisplayed = false;
  static inline bool gamerFirstTime = false;

  // Statistics. Times are in seconds.
  static inline std::int64_t totalTimePlayed = 0;
  static inline int levelsPlayed = 0;
  static inline int gamerLevelsPlayed = 0;
  static inline int gamerZombiesKilled = 0;
  static inline int gamerBonusesUsed = 0;
  static inline int gamerBuildingsSaved = 0;
  static inline int gamerRoundThirtyReached = 0;
  static inline int gamerSinglePlayerZombiesKilled = 0;
  static inline int gamerSinglePlayerBonusesUsed = 0;
  static inline int gamerSinglePlayerBuildingsLost = 0;
  static inline int gamerSinglePlayerGamesPlayed = 0;
  static inline int gamerSinglePlayerGamesWon = 0;
  static inline int gamerSinglePlayerGamesLost = 0;
  static inline int gamerSinglePlayerCoinsRecovered = 0;
  static inline int gamerSinglePlayerLongestGamePlayed = 0;
  static inline int gamerSinglePlayerTotalTimePlayed = 0;
  static inline int gamerSinglePlayerGameTime = 0;
  static inline int gamerMultiPlayerZombiesKilled = 0;
  static inline int gamerMultiPlayerBonusesUsed = 0;
  static inline int gamerMultiPlayerBuildingsLost = 0;
  static inline int gamerMultiPlayerGamesPlayed = 0;
  static inline int gamerMultiPlayerGamesWon = 0;
  static inline int gamerMultiPlayerGamesLost = 0;
  static inline int gamerMultiPlayerCoinsRecovered = 0;
  static inline int gamerMultiPlayerLongestGamePlayed = 0;
  static inline int gamerMultiPlayerTotalTimePlayed = 0;
  static inline int gamerMultiPlayerGameTime = 0;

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
  static void AddToCount(int amount, int& count, const std::string& key);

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
