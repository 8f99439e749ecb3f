#pragma once

#include <cstddef>
#include <string>

namespace wex {

/// The name of an enumerator, from names in the order of their numbers. A value that has none, as
/// one from a file or another device may, gives its number.
template <class Enum, std::size_t kCount>
std::string NameIn(const char* const (&names)[kCount], Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kCount ? names[index] : std::to_string(static_cast<int>(value));
}

}  // namespace wex
