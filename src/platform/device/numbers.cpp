/*
 * Turns text into numbers and back with `from_chars`, `to_chars` and `to_string`. The parsers
 * share `Parse`, which accepts a text only as a whole; those for fractions first drop the grouping
 * commas.
 */
#include "platform/device/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/strings.h"

namespace platform {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text, bool beyondRangeIsNaN = false) {
  // "+5" loses its plus below, but "+-5" keeps it and so is refused instead of being read as -5.
  text = Trim(text);
  // `from_chars` knows only the minus sign.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Something is left over, as in "12a". Empty text passes this test, since both pointers are
  // equal, and is refused by the last error check.
  if (stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range && beyondRangeIsNaN) {
    return std::numeric_limits<Number>::quiet_NaN();
  }
  if (error != std::errc{}) return std::nullopt;
  return value;
}

/// Without the "," among the whole digits.
std::string Ungrouped(std::string_view text) {
  // "1,234.5" becomes "1234.5". A comma after the point or the exponent stays, and makes the parse
  // fail.
  const auto wholeEnd = std::min(text.find_first_of(".eE"), text.size());
  return ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(Ungrouped(text));
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(Ungrouped(text), true);
}

std::string FormatFloat(float value) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

std::string FormatPadded(std::int64_t value, int digits) {
  std::string text = std::to_string(value);
  const int sign = value < 0 ? 1 : 0;
  // The sign does not count as a digit: -7 with 3 digits lacks 3 + 1 - 2 = 2 zeros and gives
  // "-007".
  const int missing = digits + sign - static_cast<int>(text.size());
  return text.insert(sign, std::max(missing, 0), '0');
}

std::string FormatGrouped(std::int64_t value, std::string_view culture) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(value);
  const int sign = value < 0 ? 1 : 0;
  // Going from the right keeps the places still to come valid: 1234567 is cut at 4, then at 1.
  // Stopping at the sign keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - kGroup; at > sign; at -= kGroup) {
    text.insert(at, 1, culture == "de-DE" ? '.' : ',');
  }
  return text;
}

}  // namespace platform
