/*
 * Follows the player's profile through its whole life: defaults at the first run, saving,
 * restarting, and loading from a store that is damaged, emptied or copied. `Reboot` starts the
 * game again from the store, so a check after it shows what was really saved, while a check before
 * it shows only the static fields in memory. Purchases are stored as text bound to the device
 * identifier, other values with a digest. Two rules recur: a failed save leaves the field as it
 * was, and an unreadable value counts as a default without being overwritten.
 */
#include "services/user_settings.h"

#include <bit>
#include <functional>
#include <map>

#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/encrypted_prefs_store.h"
#include "services/sound_manager.h"
#include "support/disk_faults.h"
#include "support/mutation.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

namespace prefs = platform::prefs;
using U = UserSettings;

// Adds helpers for tests that write to the store directly and for the six values that are bound to
// the device.
class Profile : public ServicesTest {
 protected:
  // Values written straight to `prefs` have to be committed before the restart reads them. A
  // failed assertion leaves only this helper, so the restart is then skipped but the calling test
  // goes on.
  void CommitAndReboot() {
    ASSERT_TRUE(prefs::Commit());
    Reboot();
  }

  // Stores all six bound values: the coins, the skin and four flags. Tests that expect six log
  // lines count on this number.
  static void BuyEverything() {
    U::SaveGamerCoins(250);
    U::SaveGamerSpecialIntValue(3, U::gamerSkinConst);
    for (const char* key :
         {U::gamerNoAdvertsConst, U::gamerSecretNeighbourSavedConst,
          U::gamerPlayInHalloweenCostumeConst, U::gamerPlayWithHalloweenMapConst}) {
      U::SaveGamerSpecialBoolValue(true, key);
    }
  }

  // Adds the four flags as numbers, so 4 means that all are set and 0 that none is.
  static int BoundFlags() {
    return U::gamerNoAdverts + U::gamerSecretNeighbourSaved + U::gamerPlayInHalloweenCostume +
           U::gamerPlayWithHalloweenMap;
  }
};

TEST_F(Profile, AFirstRunStoresTheDefaultPreferences) {
  EXPECT_TRUE(U::firstTimePlayed);
  EXPECT_EQ(U::getTextVersionOfUserSettings(),
            "mon:True, son:True, ml:1,sfl:1,v:0,hs:0,ttp:0,samd:1,saud:1,amds:0, hol: 0, pct: "
            "JOYSTICK_TO_THE_LEFT, pas: TOBIN, pxp: 0");
  EXPECT_EQ(EncryptedPrefsStore::GetInt("MUSIC_LEVEL_ON", -1), 1);
  EXPECT_EQ(EncryptedPrefsStore::GetInt("SOUND_FX_ON", -1), 1);
  // Without any results no entry is written, so a missing key is normal for a new player.
  EXPECT_FALSE(prefs::HasKey("PLAYER_STATS"));
  EXPECT_EQ(U::playersCurrentXPLevel, 0);
  Reboot();
  EXPECT_FALSE(U::firstTimePlayed);
}

TEST_F(Profile, EveryChangeSurvivesARestart) {
  U::musicLevel = 0.5f;
  U::soundFXLevel = 0.25f;
  U::vibrationOn = U::musicOn = U::soundFXOn = U::anonymousMachineDataSent = true;
  // Five thousand million does not fit into 32 bits, so a narrower type anywhere on the way to the
  // store and back would show here.
  U::totalTimePlayed = 5'000'000'000;
  U::playAsTobin = CharacterchoiceArrows::CHARACTER_CHOICE::MILO;
  U::playersCurrentXP = 700;
  U::playersCurrentXPLevel = 2;
  U::playersNextXPLevel = 1500;
  U::playerStats->addPls({0, 3, 0, 0, 0, 0, 0, 99});
  U::Instance->SetPlayerControlType(U::PlayerControlType::TILT, true);
  U::AddAvatarToBoughtAvatarsList("Vicar");
  // Names are compared without regard to case and surrounding blanks, so this adds nothing; a
  // blank name is not added either. The list ends as Vicar, Baker, in order of purchase.
  U::AddAvatarToBoughtAvatarsList(" vICAR ");
  U::AddAvatarToBoughtAvatarsList(" ");
  U::AddAvatarToBoughtAvatarsList("Baker");
  // Stops the test at the first save that fails, since the comparisons after the restart would
  // mean nothing then.
  ASSERT_TRUE(U::SavePlayersXP() && U::SaveHighScore(4200) && U::SaveGamerTag("Jörg") &&
              U::SaveGamerTagSource(U::SOURCE::OWN) && U::SaveGamerAvatarName("Vicar") &&
              U::SaveGamerAvatarSource(U::SOURCE::BRAMBLEWICK) && U::SaveGamerFrameType(2) &&
              U::SaveGamerMaxAvailableLevel(5) && U::SaveGamerMaxShownLevel(4) &&
              U::SaveGamerMaxPlayedLevel(3) &&
              U::SaveGamerIntValue(9, "MULTI_PLAYER_GAMER_GAMES_WON") &&
              U::SaveGamerBoolValue(true, "HOW_TO_PLAY_MP"));
  BuyEverything();
  // Taken before the restart, so that all the plain preferences can be compared as one text.
  const std::string preferences = U::getTextVersionOfUserSettings();
  Reboot();

  EXPECT_EQ(U::getTextVersionOfUserSettings(), preferences);
  EXPECT_EQ(std::tie(U::gamerTag, U::gamerTagSource, U::gamerAvatarName, U::gamerAvatarSource),
            std::tuple("Jörg", U::SOURCE::OWN, "Vicar", U::SOURCE::BRAMBLEWICK));
  EXPECT_EQ(std::vector({U::playersCurrentXPLevel, U::playersNextXPLevel, U::gamerFrameType,
                         U::gamerMaxAvailableLevel, U::gamerMaxShownLevel, U::gamerMaxPlayedLevel,
                         U::gamerMultiPlayerGamesWon, U::gamerCoins, BoundFlags()}),
            std::vector({2, 1500, 2, 5, 4, 3, 9, 250, 4}));
  EXPECT_EQ(U::gamerBoughtAvatarsList, (std::vector<std::string>{"Vicar", "Baker"}));
  EXPECT_EQ(U::gamerSkin, U::SKINS::HALLOWEEN_ALL);
  EXPECT_TRUE(U::gamerHowToPlayMPVisited);
  EXPECT_TRUE(U::playerStats->getPls(0, 3));
}

TEST_F(Profile, HandEditedValuesReadAsDefaultsAndStayAsTheyAre) {
  U::Instance->SetMusicLevel(0.5f, true);
  U::SaveGamerStringValue("  ", U::gamerChosenLanguageConst);
  // Writing by SQL goes past the digests: 0.9 now stands beside the digest made for 0.5. The
  // avatar name becomes a blob, the high score exceeds a 32-bit integer, and the results text is
  // too short to parse.
  RunSqlOnStore(
      "REPLACE INTO preferences VALUES ('MUSIC_LEVEL', 0.9), ('PLAYERS_XP_LEVEL', 40),"
      "('GAMER_AVATAR_NAME', x'00ff'), ('HIGH_SCORE', 9999999999), ('PLAYER_STATS', '1:2')");
  Reboot();
  EXPECT_EQ(U::musicLevel, 1);
  // An unreadable level reads as 1, unlike the 0 that a first run starts with.
  EXPECT_EQ(U::playersCurrentXPLevel, 1);
  EXPECT_EQ(U::gamerAvatarName, "Avatar_Tobin");
  EXPECT_EQ(U::highestScore, 0);
  EXPECT_EQ(U::gamerChosenLanguage, "gb");
  // The default is used in memory only; the edited number is still in the store.
  EXPECT_EQ(prefs::GetFloat("MUSIC_LEVEL"), 0.9f);

  EXPECT_EQ(Logged("malformed PLAYER_STATS"), 1);
  // Saving the other preferences must not replace results that could not be read with an empty
  // list.
  EXPECT_TRUE(U::SaveUserPreferences());
  EXPECT_EQ(prefs::GetString("PLAYER_STATS"), "1:2");
}

/// What the store holds under the key, whatever its type.
std::string Raw(const char* key) {
  // The integer is tried first. A float has no string form in the store, so its text is passed as
  // the fallback for the string.
  if (prefs::HoldsInt(key)) return std::to_string(prefs::GetInt(key));
  return prefs::GetString(key, std::to_string(prefs::GetFloat(key)));
}

TEST_F(Profile, AnUnreadableValueCountsAsTheDefaultAndIsKeptUntilItChanges) {
  // The start of a bound text: the device identifier and the separator, with the value to follow.
  const std::string bound = config.device.identifier + "QV_QV";
  // Each case damages one key, tells whether the field then holds its default, and makes a real
  // change to it. The plain 250 lacks a digest, and "25O" ends in a letter. The times are stored
  // with a proper digest, so only their content is at fault: twenty nines exceed even an unsigned
  // 64-bit number.
  const struct {
    const char* key;
    std::function<void()> damage;
    std::function<bool()> countsAsDefault;
    std::function<void()> change;
  } cases[] = {{"GAMER_COINS", [] { prefs::SetInt("GAMER_COINS", 250); },
                [] { return U::gamerCoins == 0; }, [] { U::SaveGamerCoins(U::gamerCoins + 50); }},
               {"GAMER_COINS", [&] { prefs::SetString("GAMER_COINS", bound + "25O"); },
                [] { return U::gamerCoins == 0; }, [] { U::SaveGamerCoins(U::gamerCoins + 50); }},
               {"MUSIC_LEVEL", [] { prefs::SetString("MUSIC_LEVEL", "loud"); },
                [] { return U::musicLevel == 1; }, [] { U::Instance->SetMusicLevel(0.5f, true); }},
               {"TOTAL_TIME_PLAYED",
                [] { EncryptedPrefsStore::SetString("TOTAL_TIME_PLAYED", "not-a-number"); },
                [] { return U::totalTimePlayed == 0; },
                [] {
                  U::totalTimePlayed = 7;
                  U::SaveUserPreferences();
                }},
               {"TOTAL_TIME_PLAYED",
                [] { EncryptedPrefsStore::SetString("TOTAL_TIME_PLAYED", std::string(20, '9')); },
                [] { return U::totalTimePlayed == 0; },
                [] {
                  U::totalTimePlayed = 7;
                  U::SaveUserPreferences();
                }}};

  for (const auto& [key, damage, countsAsDefault, change] : cases) {
    damage();
    ASSERT_TRUE(prefs::Commit());
    // The damaged value as stored, kept for comparison after the saves and restarts that follow.
    const std::string found = Raw(key);
    Reboot();
    EXPECT_TRUE(countsAsDefault()) << found;
    // Saving while the field still holds its default must leave the damaged entry alone.
    // Otherwise, merely starting the game would destroy what might yet be recovered.
    EXPECT_TRUE(U::SaveUserPreferences());
    Reboot();
    EXPECT_EQ(Raw(key), found) << "with no change by the player";
    EXPECT_TRUE(countsAsDefault()) << found;

    // A real change does replace the entry: 0 + 50 coins are stored as 50 and are read back after
    // the restart.
    change();
    Reboot();
    EXPECT_NE(Raw(key), found);
    EXPECT_FALSE(countsAsDefault()) << found;
  }
}

TEST_F(Profile, AFailedSaveSaysSoAndKeepsTheField) {
  // Lives to the end of the test, so every save below fails. Each must return false, and the
  // fields checked must keep their old values, not the ones that were refused.
  const FailingStore failing;
  EXPECT_FALSE(U::SaveGamerTagSource(U::SOURCE::FACEBOOK));
  EXPECT_EQ(U::gamerTagSource, U::SOURCE::DEFAULT);
  EXPECT_EQ(Logged("UserSettings::SaveGamerTagSource, the new Gamer Tag Source: FACEBOOK has NOT "
                   "been saved"),
            1);
  EXPECT_FALSE(U::SaveGamerSpecialIntValue(1, U::gamerSkinConst));
  EXPECT_FALSE(U::SaveGamerSpecialBoolValue(true, U::gamerNoAdvertsConst));
  EXPECT_FALSE(U::SaveGamerCoins(30));
  EXPECT_EQ(U::gamerCoins, 0);
  EXPECT_EQ(Logged("UserSettings::SaveGamerCoins, the new Gamer Coins: 30 has NOT been saved"), 1);
}

TEST_F(Profile, ThePreferencesAreStoredTogetherOrNotAtAll) {
  U::musicLevel = 0.5f;
  U::playersCurrentXP = 77;
  {
    // Only the write of this one key fails, yet the experience points must not be stored either.
    const FailingStore failing("MUSIC_LEVEL");
    EXPECT_FALSE(U::SaveUserPreferences());
  }
  EXPECT_EQ(Logged("the User's Preferences have NOT been saved"), 1);
  // The restart reads the store again, which must still hold the defaults and not a mixture of old
  // and new values.
  Reboot();
  EXPECT_EQ(U::musicLevel, 1);
  EXPECT_EQ(U::playersCurrentXP, 0);
}

TEST_F(Profile, WhatIsSavedTogetherIsUndoneTogether) {
  U::SaveGamerCoins(100);
  // The coins are saved first, so when the avatar fails there is already a successful save to take
  // back.
  const auto buy = [] {
    U::SaveGamerCoins(40);
    U::AddAvatarToBoughtAvatarsList("Vicar");
  };
  {
    const FailingStore failing(U::gamerBoughtAvatarsConst);
    EXPECT_FALSE(U::SaveTogether(buy));
  }
  // The undoing covers both places: the field is back at 100, and so is the stored value read by
  // the next check.
  EXPECT_EQ(U::gamerCoins, 100);
  EXPECT_EQ(U::GetGamerSpecialIntValue(U::gamerCoinsConst, 0), 100);
  EXPECT_TRUE(U::gamerBoughtAvatarsList.empty());

  EXPECT_TRUE(U::SaveTogether(buy));
  Reboot();
  EXPECT_EQ(U::gamerCoins, 40);
  EXPECT_EQ(U::gamerBoughtAvatars, "Vicar");
}

TEST_F(Profile, LoadingAnEmptiedStoreKeepsWhatIsInMemoryButNotTheStatistics) {
  U::SaveGamerTag("Tilda");
  U::SaveHighScore(10);
  U::gamerSinglePlayerZombiesKilled = 5;
  U::gamerChosenLanguage = "d";
  // Set to false first, so that the true expected below can only come from loading the emptied
  // store.
  U::firstTimePlayed = false;
  prefs::DeleteAll();
  U::Instance->GetSavedSettings();
  EXPECT_EQ(U::gamerTag, "Tilda");
  // Loading writes the values still in memory back to the empty store. The statistics and the
  // language are instead reset.
  EXPECT_EQ(EncryptedPrefsStore::GetInt("HIGH_SCORE", 0), 10);
  EXPECT_EQ(U::gamerSinglePlayerZombiesKilled, 0);
  EXPECT_EQ(U::gamerChosenLanguage, "gb");
  EXPECT_TRUE(U::firstTimePlayed);
}

TEST_F(Profile, TheFriendsReplyIsStoredEvenWhenItIsNoListOfFriends) {
  const std::string good = R"({"data": [{"name": "Milo"}]})";
  for (const char* bad : {"", "[]", "{}", R"({"data": 1})"}) {
    // Starts each round from a readable list, so that the empty `friendsList` below is the work of
    // the bad reply.
    ASSERT_TRUE(U::SaveFacebookFriends(good));
    EXPECT_EQ(U::friendsList.value().at(0).TextOf("name"), "Milo");
    EXPECT_FALSE(U::SaveFacebookFriends(bad)) << bad;
    EXPECT_FALSE(U::friendsList);
    // After a bad reply the field keeps the last good text while the store already holds the bad
    // one, so the two differ on purpose here.
    EXPECT_EQ(U::facebookFriends, good);
    EXPECT_EQ(prefs::GetString("FACEBOOK_FRIENDS"), bad);
  }
  // A null list, or no reply at all, counts as success, unlike a missing "data" entry.
  EXPECT_TRUE(U::SaveFacebookFriends(R"({"data": null})"));
  EXPECT_TRUE(U::SaveFacebookFriends(std::nullopt));
}

TEST_F(Profile, TheKeysMAndSFlipWhatIsHeardAndItLastsAcrossStarts) {
  SoundManager& player = *SoundManager::Instance;
  // No level is negative, so -1 shows that nothing has been announced yet.
  float toldLevel = -1;
  player.soundFXLevel.Subscribe(&player, [&](float level) { toldLevel = level; });
  const auto gains = [] {
    // Fetches the instance again on each call, because the gains are also read after a restart.
    const SoundManager& now = *SoundManager::Instance;
    return std::vector{now.musicSource->volume, now.efxSource->volume};
  };
  PressKey(platform::Key::M);
  EXPECT_EQ(gains(), (std::vector<float>{0, 1}));
  // The M key must change the music alone, without any announcement of the effects level.
  EXPECT_EQ(toldLevel, -1);
  PressKey(platform::Key::S);
  EXPECT_EQ(gains(), (std::vector<float>{0, 0}));
  EXPECT_EQ(toldLevel, 0);
  Reboot();
  EXPECT_FALSE(U::musicOn || U::soundFXOn);
  EXPECT_EQ(gains(), (std::vector<float>{0, 0}));
  PressKey(platform::Key::M);
  PressKey(platform::Key::S);
  // Switching back on restores the full level of 1, so switching off did not lose it.
  EXPECT_EQ(gains(), (std::vector<float>{1, 1}));
  Reboot();
  EXPECT_TRUE(U::musicOn && U::soundFXOn);
  EXPECT_EQ(gains(), (std::vector<float>{1, 1}));
}

TEST_F(Profile, TheKeysMAndSDoNothingWhileTypingOrOnAMobileDevice) {
  const auto expectNoEffect = [&] {
    PressKey(platform::Key::M);
    PressKey(platform::Key::S);
    EXPECT_TRUE(SoundManager::Instance->MusicOn() && SoundManager::Instance->SoundOn());
  };
  EXPECT_EQ(Logged("ds::dwm, KNOWN PLATFORM: Linux"), 1);
  // With the focus in a text field, M and S are letters to type, not switches.
  platform::CreateObject("name").Add<platform::TextField>().SetFocused(true);
  expectNoEffect();

  // The platform is looked at during the start, so the new name needs a restart to count.
  config.device.platformName = "Android";
  Reboot();
  expectNoEffect();
  // The shorter text would match "UNKNOWN PLATFORM" as well, so neither message may appear.
  EXPECT_EQ(Logged("KNOWN PLATFORM"), 0);
}

TEST_F(Profile, LaterCopiesOfTheRunLongObjectsRemoveThemselves) {
  // Counts the objects before the second `Boot`. An equal count afterwards shows that the new
  // copies are gone.
  const auto census = platform::TakeCensus();
  U::gamerTag = "Unsaved";
  DontDestroy::Instance->GameNumber = 3;
  Boot();
  EXPECT_EQ(platform::TakeCensus(), census);
  // This name was never saved, so it survives only if the second start neither replaced nor
  // reloaded the settings.
  EXPECT_EQ(U::gamerTag, "Unsaved");
  EXPECT_EQ(DontDestroy::Instance->GameNumber, 3);
}

TEST_F(Profile, AStoreCopiedToAnotherDeviceCarriesNoPurchasesAndIsLeftAlone) {
  BuyEverything();
  // Swaps the identifier and keeps the old one, which is needed for the log check and for going
  // back.
  const std::string home = std::exchange(config.device.identifier, "elsewhere");
  Reboot();
  EXPECT_EQ(U::gamerCoins + BoundFlags(), 0);
  EXPECT_EQ(U::gamerSkin, U::SKINS::DEFAULT);
  // One line for each bound value: coins, skin and four flags.
  EXPECT_EQ(Logged("unknown device id: '" + home + "'"), 6);
  config.device.identifier = home;
  Reboot();
  // The purchases return with the old identifier, so the start on the other device did not
  // overwrite them.
  EXPECT_EQ(U::gamerCoins, 250);
  EXPECT_EQ(BoundFlags(), 4);
}

TEST_F(Profile, TheOlderFormIsReadAndRewrittenBound) {
  // The older form is a plain integer with a digest and no device identifier.
  EncryptedPrefsStore::SetInt("GAMER_COINS", 250);
  EncryptedPrefsStore::SetInt("PLAY_WITH_NO_ADVERTS", 2);
  EncryptedPrefsStore::SetInt("SKIN_BEING_USED", 2);
  // The first start reads the older form and rewrites it; the second has to read the rewritten
  // form and arrive at the same values.
  for (int start = 0; start < 2; ++start) {
    CommitAndReboot();
    EXPECT_EQ(U::gamerCoins, 250);
    EXPECT_TRUE(U::gamerNoAdverts);
    EXPECT_EQ(U::gamerSkin, U::SKINS::HALLOWEEN_MAPS);
  }
  EXPECT_EQ(prefs::GetString("GAMER_COINS"), config.device.identifier + "QV_QV250");
  // Any number other than zero counts as true, and the rewriting turns the 2 into 1.
  EXPECT_EQ(prefs::GetString("PLAY_WITH_NO_ADVERTS"), config.device.identifier + "QV_QV1");
}

TEST_F(Profile, ADamagedBoundTextCountsAsNothingButIsKeptAsItWas) {
  BuyEverything();
  ASSERT_TRUE(prefs::Commit());
  const char* const keys[] = {U::gamerCoinsConst,
                              U::gamerSkinConst,
                              U::gamerNoAdvertsConst,
                              U::gamerSecretNeighbourSavedConst,
                              U::gamerPlayInHalloweenCostumeConst,
                              U::gamerPlayWithHalloweenMapConst};
  std::map<std::string, std::string> sound;
  for (const char* key : keys) {
    sound[key] = prefs::GetString(key);
    std::string flipped = sound[key];
    // The last "0" of "250" becomes "1", which leaves the well-formed number 251. Reading it as a
    // number is therefore not enough to notice the damage.
    flipped.back() ^= 1;  // one bit, as a failing disk flips it
    prefs::SetString(key, flipped);
  }
  CommitAndReboot();
  EXPECT_EQ(U::gamerCoins + BoundFlags(), 0);
  EXPECT_EQ(U::gamerSkin, U::SKINS::DEFAULT);
  EXPECT_EQ(Logged("is damaged"), 6);
  Reboot();
  for (const char* key : keys) {
    // Two starts have passed, and the damaged text has been neither repaired nor replaced by a
    // default. The original is then put back, and the next start must accept it again.
    EXPECT_NE(prefs::GetString(key), sound[key]) << key;
    prefs::SetString(key, sound[key]);
  }
  CommitAndReboot();
  EXPECT_EQ(U::gamerCoins, 250);
  EXPECT_EQ(BoundFlags(), 4);
  EXPECT_EQ(U::gamerSkin, U::SKINS::HALLOWEEN_ALL);
}

TEST_F(Profile, ACountThatCannotBeStoredStaysAsItWas) {
  U::gamerZombiesKilled = 10;
  {
    const FailingStore failing;
    // The field may grow only after the sum is stored. Were it raised first, the second call would
    // end at 20 instead of 15.
    EXPECT_FALSE(U::AddToCount(5, U::gamerZombiesKilled, U::gamerZombiesKilledConst));
  }
  EXPECT_EQ(U::gamerZombiesKilled, 10);
  EXPECT_TRUE(U::AddToCount(5, U::gamerZombiesKilled, U::gamerZombiesKilledConst));
  EXPECT_EQ(U::gamerZombiesKilled, 15);
}

TEST_F(Profile, OddBoundTextsAndBlankKeys) {
  // Empty parts between separators are skipped, so a doubled separator and a blank still give 7.
  // No value, a letter or a second value gives 0, not the default of 5. Read as a flag, any value
  // but 0 is true.
  for (const auto& [ending, value] :
       {std::pair{"QV_QV", 0}, {"QV_QVQV_QV 7", 7}, {"QV_QVx", 0}, {"QV_QV1QV_QV1", 0}}) {
    U::SaveGamerStringValue(config.device.identifier + ending, "K");
    EXPECT_EQ(U::GetGamerSpecialIntValue("K", 5), value) << ending;
    EXPECT_EQ(U::GetGamerSpecialBoolValue("K", true), value != 0) << ending;
  }
  // A blank key gives -1, or no string, and ignores the default passed in.
  EXPECT_EQ(U::GetGamerSpecialIntValue(" ", 5), -1);
  EXPECT_EQ(U::GetGamerIntValue(" ", 5), -1);
  EXPECT_FALSE(U::GetGamerStringValue(" ", "default"));
  // This getter throws for a key that was never stored, even though a default is given.
  EXPECT_ANY_THROW(U::GetGamerBoolValue("NEVER_STORED", true));
}

TEST_F(Profile, MutatedStoredValuesAlwaysLoad) {
  const char* const keys[] = {U::gamerCoinsConst,
                              U::gamerSkinConst,
                              U::gamerNoAdvertsConst,
                              U::playerStatsKey,
                              U::totalTimePlayedKey,
                              U::gamerBoughtAvatarsConst,
                              U::gamerChosenLanguageConst,
                              U::playerControlKey,
                              U::musicLevelKey,
                              U::playAsTobinKey};
  const std::string texts[] = {config.device.identifier + "QV_QV250",
                               "1:0:1:0:0:0:0:0:100~1:4:9:0:0:0:0:0:7", "a,b", "12"};
  std::mt19937 random(1);
  for (int round = 0; round < 400; ++round) {
    const char* key = keys[random() % std::size(keys)];
    // A quarter of the rounds store a random integer with a fitting digest, a quarter arbitrary
    // float bits without one, and the remaining half a mutated text. Float bits may also be
    // infinite or not a number.
    switch (random() % 4) {
      case 0:
        EncryptedPrefsStore::SetInt(key, static_cast<int>(random()));
        break;
      case 1:
        prefs::SetFloat(key, std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        break;
      default:
        EncryptedPrefsStore::SetString(key, Mutated(texts[random() % std::size(texts)], random));
    }
    // Read before loading, to show that loading leaves the results untouched even when they cannot
    // be parsed.
    const std::string results = prefs::GetString(U::playerStatsKey);
    U::Instance->GetSavedSettings();
    EXPECT_EQ(prefs::GetString(U::playerStatsKey), results);
    EXPECT_FALSE(platform::IsBlank(U::gamerChosenLanguage));
    // No branch writes a float together with its digest, so whatever stands under the music key
    // must read as the default.
    EXPECT_EQ(U::musicLevel, 1);
    // Ten of the 400 rounds go through a commit and a full restart; the others load again in
    // place. The damage is never cleared, so it piles up over the rounds.
    if (round % 40 == 0) CommitAndReboot();
  }
}

}  // namespace
}  // namespace wex::testing
