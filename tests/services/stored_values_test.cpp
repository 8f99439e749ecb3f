/*
 * Checks two formats of stored data: single values guarded by a digest, and the text that holds
 * the level results. The first tests write through `EncryptedPrefsStore` and then look at, or
 * alter, the entries underneath through `prefs`, so both views of one key are compared. The level
 * tests need no store: they parse a text and compare what is written back.
 */
#include "platform/storage/preferences.h"
#include "services/encrypted_prefs_store.h"
#include "services/player_stats.h"
#include "settings.h"
#include "support/engine_test.h"

namespace wex::testing {
namespace {

namespace prefs = platform::prefs;
using Store = EncryptedPrefsStore;
using CheckedStore = EngineTest;
using LevelResults = EngineTest;

TEST_F(CheckedStore, WritesTheValueInClearWithItsDigestBesideIt) {
  // Rebuilds the digest from the type, the private key, the check key picked by the stored index,
  // and the value, joined by underscores. The index is read afresh each time because every write
  // may pick another key.
  const auto expectCheck = [](const std::string& type, const std::string& value) {
    const std::string text = type + "_" + settings::kCheckPrivateKey + "_" +
                             settings::kCheckKeys[prefs::GetInt("K_used_key")] + "_" + value;
    EXPECT_EQ(prefs::GetString("K_encryption_check"), Store::Md5(text)) << text;
  };
  Store::SetInt("K", -12);
  EXPECT_EQ(prefs::GetInt("K"), -12);
  expectCheck("int", "-12");
  // Floats enter the digest as whole thousandths, rounded down: 0.75 gives 750 and -0.0005 gives
  // -1. Negative zero must give "0", not "-0".
  for (const auto& [value, text] :
       {std::pair{0.75f, "750"}, {1, "1000"}, {-0.0f, "0"}, {-0.0005f, "-1"}}) {
    Store::SetFloat("K", value);
    expectCheck("float", text);
  }
  Store::SetString("K", "");
  expectCheck("string", "");
  // An empty string is a stored value and must not be mistaken for a missing one.
  EXPECT_EQ(Store::GetString("K", "default"), "");

  Store::DeleteKey("K");
  EXPECT_FALSE(Store::HasKey("K") || prefs::HasKey("K_used_key") ||
               prefs::HasKey("K_encryption_check"));
}

TEST_F(CheckedStore, WhatWasTamperedWithReadsAsTheDefault) {
  // The type is part of the digest, so even a "12" properly stored as a string does not pass as
  // the integer 12.
  const std::function<void()> tamperings[] = {
      [] { prefs::SetInt("K", 9999); },        [] { prefs::SetInt("K_used_key", 7); },
      [] { prefs::SetInt("K_used_key", -1); }, [] { prefs::DeleteKey("K_encryption_check"); },
      [] { Store::SetString("K", "12"); },     [] { Store::DeleteKey("K"); }};
  for (const auto& tamper : tamperings) {
    // Writing the value anew repairs the damage of the round before, so each case starts from a
    // readable 12.
    Store::SetInt("K", 12);
    EXPECT_EQ(Store::GetInt("K", 500), 12);
    tamper();
    EXPECT_EQ(Store::GetInt("K", 500), 500);
  }

  // 0.7501 and 0.7509 both come to 750 thousandths, so the digest still fits. 3e38 times 1000 is
  // beyond the range of a float and has to end in the default.
  Store::SetFloat("F", 0.7501f);
  prefs::SetFloat("F", 0.7509f);
  EXPECT_EQ(Store::GetFloat("F", 1), 0.7509f);
  prefs::SetFloat("F", 3e38f);
  EXPECT_EQ(Store::GetFloat("F", 1), 1);
}

// Builds one record of nine fields; map and level come as "map:level", and the score is last.
std::string Record(const std::string& mapAndLevel, int score) {
  return "1:" + mapAndLevel + ":3:1:0:4:2:" + std::to_string(score);
}

TEST_F(LevelResults, KeepTheBestOfEveryLevelInOrderWhateverTheGaps) {
  const std::string far = Record("2147483647:2147483647", 5);
  // Of two records for one level the higher score wins in either order. Sorting is by number,
  // first map, then level, so 3 comes before 10. The largest possible map number shows that gaps
  // cost nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {Record("0:1", 100) + "~" + Record("0:1", 90), Record("0:1", 100)},
      {Record("0:1", 90) + "~" + Record("0:1", 100), Record("0:1", 100)},
      {Record("0:1", 100) + "~~rubbish", Record("0:1", 100)},
      {Record(" +0: 1", 7) + ":ignored", Record("0:1", 7)},
      {far + "~" + Record("0:10", 3) + "~" + Record("0:3", 2) + "~" + Record("-1:0", 1),
       Record("-1:0", 1) + "~" + Record("0:3", 2) + "~" + Record("0:10", 3) + "~" + far}};
  for (const auto& [read, written] : cases)
    EXPECT_EQ(PlayerStats::parse(read).value().getPlayerStatsString(), written);

  EXPECT_EQ(PlayerStats::parse(Record("2:1", 50))->getPls(2, 1)->getOilBarrelsAtEnd(), 4);
  EXPECT_FALSE(PlayerStats::parse(Record("2:1", 50))->getPls(1, 2));
  // Rubbish without fields is skipped above, but a record that is one field short, or a number
  // with a letter behind it, fails the whole text.
  EXPECT_FALSE(PlayerStats::parse(Record("0:1", 1) + "~1:0:2:0:0:0:0:0"));
  EXPECT_FALSE(PlayerStats::parse(Record("0:1x", 1)));
}

}  // namespace
}  // namespace wex::testing
