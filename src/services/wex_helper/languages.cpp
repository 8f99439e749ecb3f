/*
 * Loads a language's table of keys and texts, and chooses the language to begin with. A code leads
 * to a text resource, whose blocks are parsed one after another into a single table.
 * ParseLanguageText throws on a malformed line; ParseLanguage catches that, logs it and drops the
 * whole table, so ReadInLanguageStrings never returns a half-filled one.
 */
#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/text_blocks.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

/// Null for an unknown code.
const char* ResourceOf(std::string_view code) {
  const std::string plain = platform::ToLower(platform::Trim(code));
  // A blank code counts as British English, so only a code with something in it can be unknown.
  if (plain.empty() || plain == UserSettings::gamerLanguageGBConst) return "Text/GBEnglish";
  if (plain == UserSettings::gamerLanguageUSConst) return "Text/USEnglish";
  if (plain == UserSettings::gamerLanguageDConst) return "Text/German";
  return nullptr;
}

}  // namespace

std::optional<LanguageTable> ParseLanguage(std::string_view text, std::string_view code) {
  LanguageTable table;
  const TextBlocks blocks(text);
  for (std::size_t i = 0; i < blocks.Count(); ++i) {
    try {
      WexHelper::ParseLanguageText(blocks.Block(i), table);
    } catch (const platform::Failure& error) {
      WexHelper::AddDebug(
          "WeXHelper::ReadInLanguageStrings, there was an Exception when parsing the file for the "
          "language: '" +
          std::string(code) + "'. languageText: '" + blocks.Remainder(i) +
          "'. The Exception Message is: " + error.what());
      return std::nullopt;
    }
  }
  return table;
}

std::optional<LanguageTable> WexHelper::ReadInLanguageStrings(std::string_view code) {
  const char* resource = ResourceOf(code);
  if (!resource) {
    AddDebug("WeXHelper::ReadInLanguageStrings, unknown language: '" + std::string(code) + "'");
    return std::nullopt;
  }
  return ParseLanguage(platform::LoadText(resource).value_or(""), code);
}

int WexHelper::ParseLanguageText(std::string_view text, LanguageTable& table) {
  if (platform::IsBlank(text)) return -1;
  int added = 0;
  for (const std::string_view line : platform::SplitLines(text)) {
    if (line.starts_with('#')) continue;
    // Only the first two parts are used, so a value ends at a second '~'.
    const auto parts = platform::Split(line, "~");
    const std::string key(parts[0]);
    if (parts.size() < 2) throw platform::Failure("The line '" + key + "' has no '~'");
    // The line "hi~Good_day<br\>Tom" gives the value "Good day", a line break and "Tom". The key
    // keeps its underscores.
    const std::string value =
        platform::ReplaceAll(platform::ReplaceAll(parts[1], "<br\\>", "\r\n"), "_", " ");
    // The table is shared by the blocks, so a key repeated in a later block fails as well.
    if (!table.emplace(key, value).second)
      throw platform::Failure("The key '" + key + "' stands twice");
    ++added;
  }
  return added;
}

void WexHelper::WorkOutInitialLanguage() {
  const std::string& language = platform::CurrentDevice().language;
  AddDebug("WexHelper::WorkOutInitialLanguage, System Language: " + language);
  // Any system language but German gets British English; the US texts are not chosen here.
  const std::string code =
      language == "German" ? UserSettings::gamerLanguageDConst : UserSettings::gamerLanguageGBConst;
  // Set before saving, so the choice is in memory even when the save fails. The table is loaded
  // only after a successful save.
  UserSettings::gamerChosenLanguage = code;
  if (UserSettings::SaveGamerStringValue(code, UserSettings::gamerChosenLanguageConst)) {
    DontDestroy::Instance->GetLanguageStrings(code);
  } else {
    AddDebug("WexHelper::WorkOutInitialLanguage, unable to save the new Chosen Language of: '" +
             code + "'");
  }
}

}  // namespace wex
