/*
 * Turns tables into MessagePack and back, and can check bytes without building a table. Encoding
 * goes through a JSON tree. Decoding lets the JSON library's parser call `TableReader`, which
 * fills the result as values arrive and ends the parse by returning false. `TableCheck` walks the
 * same bytes by hand, so its rules on nesting, number range and kinds of value must change
 * together with the reader's.
 */
#include "platform/net/table.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;

// The outermost table counts as one: {a: {b: {c: {}}}} is four deep and passes, and one more
// inside is refused.
constexpr int kDeepestNesting = 4;

Json ToJson(const Table& table) {
  Json map = Json::object();
  for (const auto& [key, value] : table) {
    // This creates the entry as null, which is what an empty value stays as when none of the tests
    // below match.
    Json& entry = map[key];
    if (const auto* flag = std::get_if<bool>(&value)) entry = *flag;
    if (const auto* number = std::get_if<std::int32_t>(&value)) entry = *number;
    if (const auto* text = std::get_if<std::string>(&value)) entry = *text;
    if (const auto* inner = std::get_if<Table>(&value)) entry = ToJson(*inner);
  }
  return map;
}

/// Stops at the first thing that does not belong in a table.
class TableReader : public nlohmann::json_sax<Json> {
 public:
  explicit TableReader(Table& result) : result(result) {}

  bool Read(std::string_view bytes) {
    return Json::sax_parse(bytes, this, Json::input_format_t::msgpack);
  }

  bool null() override { return Put(std::monostate{}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(std::int64_t number) override { return PutNumber(number); }
  bool number_unsigned(std::uint64_t number) override { return PutNumber(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool key(std::string& text) override {
    // Kept until the value arrives. A nested table's keys may overwrite it, since by then the
    // outer entry has been made.
    pendingKey = std::move(text);
    return true;
  }
  bool start_object(std::size_t /*size*/) override {
    // A repeated key replaces the earlier value. The pointers in `open` hold, as map entries do
    // not move and nothing is added to an outer table while an inner one is open.
    open.push_back(open.empty() ? &result : &(*open.back())[pendingKey].emplace<Table>());
    return ++depth <= kDeepestNesting;
  }
  bool end_object() override {
    open.pop_back();
    --depth;
    return true;
  }

  bool number_float(double /*number*/, const std::string& /*text*/) override { return false; }
  bool binary(Json::binary_t& /*bytes*/) override { return false; }
  bool start_array(std::size_t /*size*/) override { return false; }
  bool end_array() override { return false; }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const Json::exception& /*error*/) override {
    return false;
  }

 private:
  template <class T>
  bool Put(T value) {
    // With no table open, `open.back()` would be undefined, so a bare value at the top is refused.
    if (depth > 0) (*open.back())[pendingKey].emplace<T>(std::move(value));
    return depth > 0;
  }
  bool PutNumber(auto number) {
    // Tested before the cast, so 2147483648 is refused and does not wrap to a negative number.
    return std::in_range<std::int32_t>(number) && Put(static_cast<std::int32_t>(number));
  }

  Table& result;
  std::vector<Table*> open;
  std::string pendingKey;
  int depth = 0;
};

/// Walks MessagePack as `TableReader` takes it, building nothing: every event that the server
/// passes on is checked, and most of what it would build is the text of keys.
class TableCheck {
 public:
  explicit TableCheck(std::string_view bytes) : rest(bytes) {}

  // Bytes left over after the table make the whole invalid, as they do for the parser.
  bool Whole() { return Value(0) && rest.empty(); }

 private:
  /// Within `depth` tables.
  bool Value(int depth) {
    std::uint64_t number = 0;
    if (rest.empty()) return false;
    const auto first = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    // Outside any table nothing but a table belongs.
    const bool inTable = depth > 0;
    // The number lies in this byte itself, so there is nothing more to take.
    if (first <= 0x7f || first >= 0xe0) return inTable;
    if (first <= 0x8f) return Entries(depth, first & 0x0f);
    if (first >= 0xa0 && first <= 0xbf) return Skip(first & 0x1f) && inTable;
    switch (first) {
      case 0xc0:  // nil
      case 0xc2:  // false
      case 0xc3:  // true
        return inTable;
      case 0xcc:
      case 0xd0:
        // One or two bytes fit 32 signed bits whatever their sign, so the value itself needs no
        // test.
        return Number(1, number) && inTable;
      case 0xcd:
      case 0xd1:
        return Number(2, number) && inTable;
      case 0xd2:
        return Number(4, number) && inTable;
      case 0xce:
      case 0xcf:
        return Number(first == 0xce ? 4 : 8, number) && inTable &&
               number <= std::uint64_t{INT32_MAX};
      case 0xd3:
        // The raw bits are read as signed first: eight bytes of 0xff are -1, which fits.
        return Number(8, number) && inTable &&
               std::in_range<std::int32_t>(static_cast<std::int64_t>(number));
      case 0xd9:
      case 0xda:
      case 0xdb:
        // The code gives the width of the length: 0xd9, 0xda and 0xdb take 1, 2 and 4 bytes.
        return Number(std::size_t{1} << (first - 0xd9), number) && Skip(number) && inTable;
      case 0xde:
      case 0xdf:
        return Number(first == 0xde ? 2 : 4, number) && Entries(depth, number);
      default:
        // Floats, arrays, binary data, extensions, and the one code that means nothing.
        return false;
    }
  }

  bool Entries(int depth, std::uint64_t count) {
    // `depth` tables are around this one, which adds itself. Tested even when it has no entries,
    // as the reader does.
    if (depth + 1 > kDeepestNesting) return false;
    // Each takes at least two bytes, so a count that the bytes cannot hold ends with them.
    for (; count > 0; --count) {
      if (!Key() || !Value(depth + 1)) return false;
    }
    return true;
  }

  /// Keys are texts.
  bool Key() {
    std::uint64_t length = 0;
    if (rest.empty()) return false;
    const auto first = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    if (first >= 0xa0 && first <= 0xbf) return Skip(first & 0x1f);
    if (first < 0xd9 || first > 0xdb) return false;
    return Number(std::size_t{1} << (first - 0xd9), length) && Skip(length);
  }

  /// Big-endian, as MessagePack writes it.
  bool Number(std::size_t bytes, std::uint64_t& number) {
    if (rest.size() < bytes) return false;
    number = 0;
    for (std::size_t index = 0; index < bytes; ++index) {
      // The bytes 0x01 0x2C give 1 * 256 + 44 = 300.
      number = number << 8 | static_cast<std::uint8_t>(rest[index]);
    }
    rest.remove_prefix(bytes);
    return true;
  }

  bool Skip(std::uint64_t bytes) {
    // `remove_prefix` past the end is undefined, so a length is compared with what is left first.
    if (rest.size() < bytes) return false;
    rest.remove_prefix(bytes);
    return true;
  }

  // Shrinks as bytes are taken and is not restored on failure, so one object serves one check.
  std::string_view rest;
};

}  // namespace

std::string EncodeTable(const Table& table) {
  std::string bytes;
  Json::to_msgpack(ToJson(table), bytes);
  return bytes;
}

std::optional<Table> DecodeTable(std::string_view bytes) {
  Table table;
  // A failed read may leave the table half filled, so it is dropped here.
  if (!TableReader(table).Read(bytes)) return std::nullopt;
  return table;
}

bool IsEncodedTable(std::string_view bytes) { return TableCheck(bytes).Whole(); }

}  // namespace platform
