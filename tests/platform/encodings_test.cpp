/*
 * Checks conversions in both directions: digests, key derivation, AES, Base64, JSON, a binary
 * table format and numbers as text. Results are compared with fixed expected values, and the
 * readers are also given broken input, which must yield no value. The table test further requires
 * a quick check and the full decoder to agree, first on listed cases and then on thousands of
 * damaged ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/device/numbers.h"
#include "platform/net/table.h"
#include "platform/storage/crypto.h"
#include "platform/storage/json.h"

namespace platform {
namespace {

// Takes two digits at a time, so "0aff" gives the bytes 0x0a and 0xff. The input needs an even
// number of digits, since a last one alone would become a byte of its own.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST(Crypto, DigestsAndKeysMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(DeriveKey("password", FromHex("78f5245c5617987c"), 1000, 16)),
            "dc19847e05c64d2faf10ebfb4a3d2a20");
  // The first block is the password hashed twice, 20 bytes. A longer key goes on with a block that
  // hashes the digit 1 in front of the first round's result, cut to what is still wanted: 20 + 12
  // = 32.
  EXPECT_EQ(DeriveKey("abc", "", 2, 32), Sha1(Sha1("abc")) + Sha1("1" + Sha1("abc")).substr(0, 12));
}

TEST(Crypto, AesMatchesThePublishedVectorAndRefusesWhatItDidNotMake) {
  // NIST SP 800-38A, F.2.5.
  const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto vector = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const std::string cipher = EncryptAes(plain, key, vector);
  // Padding adds a whole block to the 32 plain bytes, so only the first two blocks can be compared
  // with the vector.
  EXPECT_EQ(ToHex(cipher.substr(0, 32)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
  EXPECT_EQ(DecryptAes(cipher, key, vector), plain);
  // No bytes, whole blocks without the padding block, and a length that is no multiple of 16.
  for (const int length : {0, 32, 47})
    EXPECT_FALSE(DecryptAes(cipher.substr(0, length), key, vector));
}

TEST(Crypto, Base64) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text + "\n"), bytes);
  }
  // Missing padding, a lone digit, data after padding, two padded texts joined, and characters
  // outside the alphabet.
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!!!", "----"})
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(JsonReader, ReadsNestedValuesAndRefusesWhatIsBrokenOrBottomless) {
  const auto reply = Json::Parse(R"({"data": [{"name": "J\u00f6rg", "id": 12}], "next": null})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->Member("data")->items.at(0).TextOf("name"), "Jörg");
  EXPECT_EQ(reply->Member("data")->items.at(0).TextOf("id"), "12");
  EXPECT_EQ(reply->Member("next")->kind, Json::Kind::Null);
  EXPECT_FALSE(reply->Member("data")->Member(""));

  // 1e999 is well formed but beyond the range of a double, and the byte 0xff never occurs in
  // UTF-8.
  for (const char* bad : {"", "{", "{} x", "\"\xff\"", "1e999"})
    EXPECT_FALSE(Json::Parse(bad)) << bad;
  // The brackets balance, so it is the depth alone that is refused; a parser that calls itself for
  // each level could run out of stack here.
  EXPECT_FALSE(Json::Parse(std::string(200'000, '[') + std::string(200'000, ']')));
}

TEST(Table, TheQuickCheckTakesWhatDecodingTakesAndNothingElse) {
  using namespace std::string_literals;
  const Table honest{{"GAME_INFO", Table{{"Sc", 12500}, {"ZL", -42}, {"St", 5}}},
                     {"Update", std::string(300, 'x')},
                     {"ADD_ZOMBIE", true},
                     {"none", Value{}},
                     {"most", INT32_MAX},
                     {"least", INT32_MIN}};
  // Four maps inside one another are the deepest nesting taken; the fifth level in the next case
  // is refused.
  const std::string nested4 = "\x81\xa1k\x81\xa1m\x81\xa1n\x81\xa1p\x01"s;
  // The first three entries must stay valid and in front, because the random rounds below start
  // from them. Integers have to fit 32 signed bits whatever width they are written in: 0x7fffffff
  // passes and 0x80000000 does not.
  const std::pair<std::string, bool> cases[] = {
      {EncodeTable(honest), true},
      {EncodeTable({}), true},
      {nested4, true},
      {"\x81\xa1k\x81\xa1m\x81\xa1n\x81\xa1p\x81\xa1q\x01"s, false},
      {""s, false},
      {"\x01"s, false},
      {"\xa1x"s, false},
      {"\x91\x01"s, false},
      {"\x80\x80"s, false},
      {"\x81\x01\x01"s, false},
      {"\x81\xa1k\xca\0\0\0\0"s, false},
      {"\x81\xa1k\xc4\x01x"s, false},
      {"\x81\xa1k\xd4\x01x"s, false},
      {"\x81\xa1k\xc1"s, false},
      {"\x81\xa1k\xce\x7f\xff\xff\xff"s, true},
      {"\x81\xa1k\xce\x80\0\0\0"s, false},
      {"\x81\xa1k\xd3\xff\xff\xff\xff\x80\0\0\0"s, true},
      {"\x81\xa1k\xd3\xff\xff\xff\xff\x7f\xff\xff\xff"s, false},
      {"\x81\xd9\x01k\xd9\x02xy"s, true},
      {"\x81\xa1k\xd9\x03xy"s, false},
      {"\xdf\xff\xff\xff\xff\xa1k\x01"s, false},
  };
  for (const auto& [bytes, taken] : cases) {
    EXPECT_EQ(IsEncodedTable(bytes), taken) << ToHex(bytes);
    EXPECT_EQ(DecodeTable(bytes).has_value(), taken) << ToHex(bytes);
  }
  // And wherever honest bytes are cut short, lengthened or changed.
  std::mt19937 chance(1);
  for (int round = 0; round < 20'000; ++round) {
    std::string bytes = cases[chance() % 3].first;
    // Cutting at position 0 leaves nothing, and the loop must then stop, since the next position
    // is taken modulo the size.
    for (unsigned changes = 1 + chance() % 3; changes > 0 && !bytes.empty(); --changes) {
      const std::size_t at = chance() % bytes.size();
      const auto byte = static_cast<char>(chance());
      // One change in four cuts the bytes off, one inserts up to four copies of a byte, and the
      // other two overwrite a byte in place.
      if (const unsigned kind = chance() % 4; kind == 0) {
        bytes.resize(at);
      } else if (kind == 1) {
        bytes.insert(at, 1 + chance() % 4, byte);
      } else {
        bytes[at] = byte;
      }
    }
    // Damaged bytes may still form a valid table, so the test asks only that both functions give
    // the same answer.
    ASSERT_EQ(IsEncodedTable(bytes), DecodeTable(bytes).has_value()) << ToHex(bytes);
  }
}

TEST(Numbers, AreReadStrictly) {
  EXPECT_EQ(ParseInt(" +12\t"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), -2147483648);
  for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_EQ(ParseFloat(" +1,234.5 "), 1234.5f);
  EXPECT_EQ(ParseFloat("-.5e1"), -5);
  // A comma may group digits before the point but not after it, and 1e60 is too large for a float.
  for (const char* bad : {"", ".", "1.5,0", "1f", "nan", "inf", "1e60"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
  EXPECT_EQ(ParseDouble(" +1,234.5 "), 1234.5);
  EXPECT_EQ(ParseDouble("-1e60"), -1e60);
  EXPECT_EQ(ParseDouble("-inf"), -HUGE_VAL);
  // Unlike ParseFloat, a number out of range, too large or too close to zero, still gives a value
  // here, and that value is NaN.
  for (const char* huge : {"1e400", "-1e-400", "nan"}) EXPECT_TRUE(std::isnan(*ParseDouble(huge)));
  for (const char* bad : {"", ".", "1e9 km", "1f"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

TEST(Numbers, AreWrittenWithTheSignInFront) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  // The width counts digits without the sign, and a number that is already wider is not cut.
  EXPECT_EQ(FormatPadded(-42, 6), "-000042");
  EXPECT_EQ(FormatPadded(1234, 2), "1234");
  EXPECT_EQ(FormatGrouped(-123456), "-123,456");
  EXPECT_EQ(FormatGrouped(1234567, "de-DE"), "1.234.567");
}

}  // namespace
}  // namespace platform
