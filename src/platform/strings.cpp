/*
 * Cuts, joins and trims text byte by byte, keeping no state between calls. Split does the cutting
 * for both SplitDroppingEmpty and ReplaceAll. ReplaceAll then hands the parts to Join as copies.
 */
#include "platform/strings.h"

#include <algorithm>

namespace platform {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const auto parts = Split(text, from);
  return Join({parts.begin(), parts.end()}, to);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would be found at 0 without end, so it skips the loop and the text comes
  // back as one part. ReplaceAll with an empty `from` thus changes nothing.
  while (!separator.empty()) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) break;
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  // What follows the last separator is a part even when it is empty: "a," gives "a" and "", from
  // which Join can rebuild the text.
  parts.push_back(text);
  return parts;
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text,
                                                 std::string_view separator) {
  auto parts = Split(text, separator);
  std::erase(parts, "");
  return parts;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find_first_of("\r\n", start), text.size());
    // In "a\r\nb" the line feed ends an empty line, which is dropped, so the pair counts as one
    // break.
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

}  // namespace platform
