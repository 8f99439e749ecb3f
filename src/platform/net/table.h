#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

struct Value;
/// Typed values under text keys: what room events and room properties are made of.
using Table = std::map<std::string, Value, std::less<>>;

struct Value : std::variant<std::monostate, bool, std::int32_t, std::string, Table> {
  using variant::variant;
};

/// The value under `key`; null when there is none, or when it is not a `T`.
template <class T>
const T* ValueIn(const Table& table, std::string_view key) {
  const auto entry = table.find(key);
  return entry == table.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace platform
