/*
 * Writes each value as an ordinary preference with two companions: a digest, and the index of the
 * check key that went into it. The setters store the value and call SaveEncryption; the getters
 * read it, turn it into text again and let CheckEncryption compare digests. Writing and reading
 * must therefore form exactly the same text for a value, which is why both sides share FloatText
 * or std::to_string.
 */
#include "services/encrypted_prefs_store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/random.h"
#include "platform/storage/crypto.h"
#include "platform/storage/preferences.h"
#include "settings.h"

namespace wex {
namespace {

namespace prefs = platform::prefs;

// Saved indexes point into this list, so reordering or shortening it makes existing entries fail
// their check.
constexpr int kKeyCount = std::size(settings::kCheckKeys);

// These suffixes are part of what is stored; with others, existing digests would no longer be
// found.
std::string CheckEntry(std::string_view key) { return std::string(key) + "_encryption_check"; }
std::string UsedKeyEntry(std::string_view key) { return std::string(key) + "_used_key"; }

/// Whole thousandths. It never goes through an integer, which an edited value could overflow.
std::string FloatText(float value) {
  // Rounds downwards: 0.75 gives "750", and -0.0004 gives "-1". The buffer of 48 has room for the
  // 39 digits and the sign of the largest float.
  const float thousandths = std::floor(value * 1000);
  if (thousandths == 0) return "0";  // never "-0"
  std::array<char, 48> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), thousandths,
                                     std::chars_format::fixed)
                           .ptr};
}

}  // namespace

void EncryptedPrefsStore::SetInt(std::string_view key, int value) {
  prefs::SetInt(key, value);
  SaveEncryption(key, "int", std::to_string(value));
}

void EncryptedPrefsStore::SetFloat(std::string_view key, float value) {
  prefs::SetFloat(key, value);
  SaveEncryption(key, "float", FloatText(value));
}

void EncryptedPrefsStore::SetString(std::string_view key, std::string_view value) {
  prefs::SetString(key, value);
  SaveEncryption(key, "string", value);
}

// The stored number is returned only if its digest matches; otherwise the caller's default is.
int EncryptedPrefsStore::GetInt(std::string_view key, int defaultValue) {
  const int value = prefs::GetInt(key);
  return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float EncryptedPrefsStore::GetFloat(std::string_view key, float defaultValue) {
  const float value = prefs::GetFloat(key);
  return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

std::string EncryptedPrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string value = prefs::GetString(key);
  return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

// The value and both its companions go together, so no digest outlives its value.
void EncryptedPrefsStore::DeleteKey(std::string_view key) {
  prefs::DeleteKey(key);
  prefs::DeleteKey(CheckEntry(key));
  prefs::DeleteKey(UsedKeyEntry(key));
}

bool EncryptedPrefsStore::HasKey(std::string_view key) { return prefs::HasKey(key); }

std::string EncryptedPrefsStore::Md5(std::string_view text) {
  return platform::ToHex(platform::Md5(text));
}

// The index is saved beside the digest because CheckEncryption needs the same key to repeat it.
// The upper clamp keeps it inside the list should the draw return its bound.
void EncryptedPrefsStore::SaveEncryption(std::string_view key, std::string_view type,
                                         std::string_view value) {
  // Not from the game's generator: saving must not change how a game goes on.
  const int index =
      std::min(static_cast<int>(platform::CosmeticRandom(0, kKeyCount)), kKeyCount - 1);
  prefs::SetString(CheckEntry(key), Digest(type, index, value));
  prefs::SetInt(UsedKeyEntry(key), index);
}

bool EncryptedPrefsStore::CheckEncryption(std::string_view key, std::string_view type,
                                          std::string_view value) {
  const int index = prefs::GetInt(UsedKeyEntry(key));
  // The index comes from the store and may be any number, so its range is tested before Digest
  // uses it on the array.
  return index >= 0 && index < kKeyCount &&
         prefs::GetString(CheckEntry(key)) == Digest(type, index, value);
}

// The type is part of the text, so the int 5 and the string "5" get different digests.
std::string EncryptedPrefsStore::Digest(std::string_view type, int keyIndex,
                                        std::string_view value) {
  return Md5(std::string(type) + "_" + settings::kCheckPrivateKey + "_" +
             settings::kCheckKeys[keyIndex] + "_" + std::string(value));
}

}  // namespace wex
