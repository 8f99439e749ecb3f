#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);
/// Empty, or white space only.
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }
/// Changes the letters A to Z only, whatever the locale.
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The parts that these give point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator);
/// The lines that are not empty. A line feed and a carriage return both end one.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// "True" or "False".
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace platform
