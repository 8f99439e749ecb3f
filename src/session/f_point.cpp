/*
 * Formats a point as text, with x before y.
 */
#include "session/f_point.h"

#include "platform/device/numbers.h"

namespace wex {

std::string FPoint::ToString() const {
  return "x: " + platform::FormatFloat(x) + ", y: " + platform::FormatFloat(y);
}

}  // namespace wex
