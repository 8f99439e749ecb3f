#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wex {

/// The texts of one language by their keys.
using LanguageTable = std::map<std::string, std::string, std::less<>>;

/// The table of a whole language text. None, and a log line that names `code`, when a key stands
/// twice or a line has no "~".
std::optional<LanguageTable> ParseLanguage(std::string_view text, std::string_view code);

}  // namespace wex
