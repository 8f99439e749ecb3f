/*
 * Keeps the log text of the run, gives click and vibration feedback, and turns numbers and names
 * into the strings and tiers that the game uses. The log text lives in a per-run buffer: AddDebug
 * appends to it and DebugString hands it out by reference, so what a caller holds grows with later
 * lines. The other functions keep no state of their own; the profile's settings decide whether to
 * vibrate and which level counts when none is given.
 */
#include <algorithm>

#include "platform/device/device.h"
#include "platform/device/numbers.h"
#include "platform/engine.h"
#include "platform/graphics/text.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/vibration.h"
#include "services/wex_helper.h"
#include "settings.h"

namespace wex {
namespace {

constexpr std::string_view allowedChars =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#@$^*()";
// Ends just before '#', which leaves the digits and letters. A symbol put ahead of '#' would get
// into file names.
constexpr std::string_view allowedFilenameChars = allowedChars.substr(0, allowedChars.find('#'));

// The lowest XP level of each frame.
constexpr int BRONZE_MINIMUM = 2;
constexpr int SILVER_MINIMUM = 5;
constexpr int GOLD_MINIMUM = 10;

struct DebugBuffer {
  std::string text;
};

std::string Plain(std::string_view name) { return platform::ToLower(platform::Trim(name)); }

}  // namespace

const char* const WexHelper::WEX_HTTP_INFO = settings::kReportAddress;
const char* const WexHelper::WEX_HTTP_LOCAL_INFO = settings::kLocalReportAddress;

void WexHelper::AddDebug(std::string_view text) {
  platform::Log(text);
  platform::PerRun<DebugBuffer>().text.append(text).append("\r\n");
}

const std::string& WexHelper::DebugString() { return platform::PerRun<DebugBuffer>().text; }

void WexHelper::Vibrate() {
  constexpr int kMilliseconds = 125;
  if (UserSettings::vibrationOn) Vibration::Vibrate(kMilliseconds);
}

void WexHelper::ClickAndVibrate() {
  SoundManager::Instance->PlayClick();
  Vibrate();
}

std::string WexHelper::GetRandomName(bool filename) {
  const std::string_view alphabet = filename ? allowedFilenameChars : allowedChars;
  std::string name(filename ? 8 : 10, ' ');
  for (char& c : name) c = alphabet[platform::RandomInt(0, static_cast<int>(alphabet.size()))];
  return name;
}

std::string WexHelper::GetFriendlyFileName() {
  return platform::FormatLocalTime("WeX-%d-%m-%Y_%I-%M-%S-%p.png");
}

int WexHelper::DoesNameExistInList(std::string_view name, const std::vector<std::string>& list) {
  if (platform::IsBlank(name)) return -1;
  // Plain is also the projection, so each entry is trimmed and lowercased like the name itself.
  return std::ranges::find(list, Plain(name), Plain) != list.end() ? 1 : 0;
}

std::string WexHelper::GetTimeString(std::int64_t seconds, bool includeHours) {
  const auto field = [](std::int64_t value, const char* unit) {
    return platform::FormatPadded(value, 2) + unit;
  };
  // Whole minutes: 3725 seconds make 62, shown as "01h:02m:05s" with hours and as "62m:05s"
  // without.
  const std::int64_t minutes = seconds / 60;
  const std::string start =
      includeHours ? field(minutes / 60, "h:") + field(minutes % 60, "m:") : field(minutes, "m:");
  return start + field(seconds % 60, "s");
}

int WexHelper::GetDivider(int togo) {
  // The more there is to count, the smaller the divider and the larger the step. The limits are
  // exclusive, so exactly 10000 gives 15.
  if (togo > 10000) return 10;
  if (togo > 5000) return 15;
  if (togo > 3500) return 20;
  if (togo > 2250) return 25;
  return togo > 1100 ? 30 : 35;
}

FrameType WexHelper::GetFrameTypeBasedOnScore() {
  return GetFrameTypeBasedOnScore(UserSettings::playersCurrentXPLevel);
}

FrameType WexHelper::GetFrameTypeBasedOnScore(int level) {
  // Highest tier first, since each test relies on the ones before it having failed: 7 is below
  // gold and so gives silver.
  if (level >= GOLD_MINIMUM) return FrameType::GOLD;
  if (level >= SILVER_MINIMUM) return FrameType::SILVER;
  return level >= BRONZE_MINIMUM ? FrameType::BRONZE : FrameType::WOOD;
}

int WexHelper::ConvertStringToInt(std::string_view text) {
  if (platform::IsBlank(text)) return -1;
  // Unsigned, so that a very long text wraps round instead of overflowing.
  char32_t sum = 0;
  for (const char32_t c : platform::DecodeUtf8(text)) {
    // For U+1F600 this is 0xF600, and the two units added are 0xD83D and 0xDE00. Below 0x10000 it
    // wraps and is not used.
    const char32_t beyond = c - 0x10000;  // what a surrogate pair carries
    sum += c < 0x10000 ? c : 0xD800 + (beyond >> 10) + 0xDC00 + (beyond & 0x3FF);
  }
  return static_cast<int>(sum);
}

}  // namespace wex
