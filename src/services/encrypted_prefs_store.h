#pragma once

#include <string>
#include <string_view>

namespace wex {

/// Keeps values in the preference store with a digest beside each, so that one which was changed
/// from outside reads as the caller's default. It hides nothing, and it never commits.
class EncryptedPrefsStore {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  static void DeleteKey(std::string_view key);
  /// Whether there is a value, sound or not.
  static bool HasKey(std::string_view key);

  /// As 32 hexadecimal digits.
  static std::string Md5(std::string_view text);

 private:
  static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
  static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
  static std::string Digest(std::string_view type, int keyIndex, std::string_view value);
};

}  // namespace wex
