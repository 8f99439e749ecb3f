// The values that a copy of the store does not carry to another device. Each is stored as the
// device's identifier, a separator and the number. Older profiles hold the bare number.

#include "platform/device/device.h"
#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "services/encrypted_prefs_store.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::BoolText;

/// What reading gives for a key that holds no sound text.
constexpr char kNotBound[] = "UNKNOWN";
constexpr char kCoinsNotBound[] = "UNKNOWN_COINS";

void Note(const std::string& operation, const std::string& text) {
  WexHelper::AddDebug("UserSettings::" + operation + ", " + text);
}

std::string Bind(int value) {
  return platform::CurrentDevice().identifier + UserSettings::cc + std::to_string(value);
}

/// The number in a bound text, or 0 when it is unreadable. None when the text is not this device's.
std::optional<int> Unbind(const std::string& text, const std::string& operation,
                          const std::string& partsName) {
  const auto parts = platform::SplitDroppingEmpty(text, UserSettings::cc);
  if (parts.size() != 2) {
    Note(operation, "error splitting: '" + text + "'");
    return std::nullopt;
  }
  const std::string device(parts[0]);
  Note(operation, partsName + "[0]: " + device);
  Note(operation, partsName + "[1]: " + std::string(parts[1]));
  if (device != platform::CurrentDevice().identifier) {
    Note(operation, "unknown device id: '" + device + "'");
    return std::nullopt;
  }
  const auto number = platform::ParseInt(parts[1]);
  if (!number) Note(operation, "Unable to parse: '" + device + "'");
  return number.value_or(0);
}

/// Only a bare number is the older form. A bound text that fails its check is damaged: it counts as
/// nothing in this run, and stays as it is for a later one, or for whoever mends it.
bool Damaged(const std::string& key) {
  if (!EncryptedPrefsStore::HasKey(key) || platform::prefs::HoldsInt(key)) return false;
  platform::Warn("The stored " + key + " is damaged: it counts as 0 now, and is kept as it is");
  return true;
}

bool SaveBound(int value, const std::string& key, const std::string& operation,
               const std::string& subject) {
  if (UserSettings::SaveGamerStringValue(Bind(value), key)) return true;
  Note(operation, subject + " has NOT been saved");
  return false;
}

}  // namespace

bool UserSettings::SaveGamerCoins(int newGamerCoins) {
  if (!SaveBound(newGamerCoins, gamerCoinsConst, "SaveGamerCoins",
                 "the new Gamer Coins: " + std::to_string(newGamerCoins))) {
    return false;
  }
  gamerCoins = newGamerCoins;
  return true;
}

bool UserSettings::SaveGamerSpecialIntValue(int value, const std::string& key) {
  return SaveBound(value, key, "SaveGamerIntValue",
                   "the new int value: " + std::to_string(value) + ", keyed on: '" + key + "'");
}

bool UserSettings::SaveGamerSpecialBoolValue(bool value, const std::string& key) {
  return SaveBound(value, key, "SaveGamerSpecialBoolValue",
                   "the new bool value: " + BoolText(value) + ", keyed on: '" + key + "'");
}

int UserSettings::GetGamerSpecialIntValue(const std::string& key, int defaultValue) {
  const std::string operation = "GetGamerSpecialIntValue";
  if (platform::IsBlank(key)) return -1;
  const std::string text = EncryptedPrefsStore::GetString(key, kNotBound);
  if (text == kNotBound) {
    if (Damaged(key)) return 0;
    const int older = EncryptedPrefsStore::GetInt(key, defaultValue);
    SaveGamerSpecialIntValue(older, key);
    return older;
  }
  const auto value = Unbind(text, operation, "split");
  if (value) Note(operation, "value: " + std::to_string(*value));
  return value.value_or(0);
}

bool UserSettings::GetGamerSpecialBoolValue(const std::string& key, bool defaultValue) {
  const std::string operation = "GetGamerSpecialBoolValue";
  if (platform::IsBlank(key)) return false;
  const std::string text = EncryptedPrefsStore::GetString(key, kNotBound);
  Note(operation, "key: '" + key + "', specialIntStr: " + text);
  if (text == kNotBound) {
    if (Damaged(key)) return false;
    const bool older = EncryptedPrefsStore::GetInt(key, defaultValue) != 0;
    SaveGamerSpecialBoolValue(older, key);
    return older;
  }
  return Unbind(text, operation, "split").value_or(0) != 0;
}

void UserSettings::LoadCoins() {
  const std::string operation = "GetSavedSettings";
  const std::string text = EncryptedPrefsStore::GetString(gamerCoinsConst, kCoinsNotBound);
  if (text == kCoinsNotBound && Damaged(gamerCoinsConst)) {
    gamerCoins = 0;
  } else if (text == kCoinsNotBound) {
    gamerCoins = EncryptedPrefsStore::GetInt(gamerCoinsConst, 0);
    Note(operation, "int UserSettings.gamerCoins: " + std::to_string(gamerCoins));
    const bool saved = SaveGamerStringValue(Bind(gamerCoins), gamerCoinsConst);
    Note(operation, "saved: " + BoolText(saved) + ", coinStr: '" + Bind(gamerCoins) + "'");
  } else if (const auto coins = Unbind(text, operation, "splitCoins")) {
    gamerCoins = *coins;
    Note(operation, "UserSettings.gamerCoins: " + std::to_string(gamerCoins));
  }
}

}  // namespace wex
