#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

/// Numbers as text. None of this depends on the process's locale.
namespace platform {

/// Decimal digits, with an optional sign and white space around them. None when it does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// The same with "." as the decimal point and an optional exponent. A "," among the whole digits
/// is skipped. What it gives is always finite.
std::optional<float> ParseFloat(std::string_view text);
/// The same in a double, save that a number too large or too small for one reads as not a number,
/// and "inf" and "nan" as what they say. None is only for what is no number at all.
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back as `value`: "1", "0.75".
std::string FormatFloat(float value);
/// "(1, 0.75, 0)".
inline std::string FormatVector(Vec3 v) {
  return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ")";
}
/// With zeros in front, up to `digits`: "007".
std::string FormatPadded(std::int64_t value, int digits);
/// In groups of three: "1.234.567" for the culture "de-DE", "1,234,567" for any other.
std::string FormatGrouped(std::int64_t value, std::string_view culture = {});

}  // namespace platform
