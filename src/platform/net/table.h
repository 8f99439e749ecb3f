#pragma once

#include <cstdint>
#include <map>
#include <optional>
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

/// As a MessagePack map.
std::string EncodeTable(const Table& table);
/// None for anything else, for a value that a table cannot hold, and for deep nesting.
std::optional<Table> DecodeTable(std::string_view bytes);
/// Whether `DecodeTable` would succeed, found without building anything.
bool IsEncodedTable(std::string_view bytes);

}  // namespace platform
