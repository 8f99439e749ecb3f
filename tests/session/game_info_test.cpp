/*
 * Checks the three forms of a game record: a table with short keys, a packed byte string and a
 * readable text. Table and bytes are read back and must give the same record, or none at all when
 * damaged.
 */
#include "session/game_info.h"

#include <gtest/gtest.h>

#include <climits>

namespace wex {
namespace {

// Each field has a different number in order of declaration, so two swapped fields cannot go
// unnoticed.
const GameInfo kNumbered{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

TEST(GameInfo, TheTableHoldsEachFieldUnderItsKey) {
  const platform::Table table = kNumbered.GetHashtable();
  EXPECT_EQ(table.size(), 19u);
  int expected = 0;
  for (const char* key : {"Sc", "ZL", "ZK", "Ch", "H1", "H2", "H3", "W", "Ht", "Rr", "Se", "Bs",
                          "E", "Hh", "Cs", "Ts", "F", "L", "St"}) {
    EXPECT_EQ(std::get<std::int32_t>(table.at(key)), ++expected) << key;
  }
  EXPECT_EQ(*GameInfo::ParseHashtable(&table), kNumbered);
}

TEST(GameInfo, AMalformedTableIsRejectedWhole) {
  platform::Table lacking = kNumbered.GetHashtable();
  lacking.erase("St");
  platform::Table mistyped = kNumbered.GetHashtable();
  mistyped["Sc"] = std::string("1");
  const platform::Table empty;

  EXPECT_FALSE(GameInfo::ParseHashtable(&lacking));
  EXPECT_FALSE(GameInfo::ParseHashtable(&mistyped));
  EXPECT_FALSE(GameInfo::ParseHashtable(nullptr));
  // An empty table is no error, unlike a missing one: it gives a record whose Level is -1.
  EXPECT_EQ(GameInfo::ParseHashtable(&empty)->Level, -1);
}

TEST(GameInfo, PacksInOrderAndKeepsNegativeNumbers) {
  EXPECT_EQ(kNumbered.Pack(), "\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20\21\22\23");
  const GameInfo extreme{.Score = INT_MAX, .ZombiesLeft = 128, .Health = INT_MIN};
  EXPECT_EQ(*GameInfo::Unpack(extreme.Pack()), extreme);

  const std::string bytes = kNumbered.Pack();
  // In turn: a number too few, a byte too many, a first number whose fifth byte carries more than
  // 32 bits, and one that still runs on after five bytes.
  for (const std::string& broken :
       {bytes.substr(1), bytes + '\0', "\xff\xff\xff\xff\x1f" + bytes.substr(1),
        "\x80\x80\x80\x80\x80" + bytes}) {
    EXPECT_FALSE(GameInfo::Unpack(broken));
  }
}

// The text does not follow the order of the fields: 18 and 19 come before 14.
TEST(GameInfo, TheTextPutsRoundAndStateBeforeHealth) {
  EXPECT_EQ(kNumbered.ToString(),
            "Score: 1, ZombiesLeft: 2, ZombiesKilled: 3, Church: 4, Home1: 5, Home2: 6, Home3: 7, "
            "Well: 8, Heart: 9, Repair: 10, Syringe: 11, BlunderBuss: 12, Eagle: 13, Round: 18, "
            "State: 19, Health: 14, Coins: 15, TotalCoins: 16, Milo: 17");
}

}  // namespace
}  // namespace wex
