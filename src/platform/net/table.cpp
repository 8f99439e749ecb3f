#include "platform/net/table.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 4;

Json ToJson(const Table& table) {
  Json map = Json::object();
  for (const auto& [key, value] : table) {
    Json& entry = map[key];
    if (const auto* flag = std::get_if<bool>(&value)) entry = *flag;
    if (const auto* number = std::get_if<std::int32_t>(&value)) entry = *number;
    if (const auto* text = std::get_if<std::string>(&value)) entry = *text;
    if (const auto* inner = std::get_if<Table>(&value)) entry = ToJson(*inner);
  }
  return map;
}

/// Stops at the first thing that does not belong in a table. Without a `result` it only checks.
class TableReader : public nlohmann::json_sax<Json> {
 public:
  explicit TableReader(Table* result) : result(result) {}

  bool Read(std::string_view bytes) {
    return Json::sax_parse(bytes, this, Json::input_format_t::msgpack);
  }

  bool null() override { return Put(std::monostate{}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(std::int64_t number) override { return PutNumber(number); }
  bool number_unsigned(std::uint64_t number) override { return PutNumber(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool key(std::string& text) override {
    pendingKey = std::move(text);
    return true;
  }
  bool start_object(std::size_t /*size*/) override {
    if (result) {
      open.push_back(open.empty() ? result : &(*open.back())[pendingKey].emplace<Table>());
    }
    return ++depth <= kDeepestNesting;
  }
  bool end_object() override {
    if (result) open.pop_back();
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
    if (depth > 0 && result) (*open.back())[pendingKey].emplace<T>(std::move(value));
    return depth > 0;
  }
  bool PutNumber(auto number) {
    return std::in_range<std::int32_t>(number) && Put(static_cast<std::int32_t>(number));
  }

  Table* result;
  std::vector<Table*> open;
  std::string pendingKey;
  int depth = 0;
};

}  // namespace

std::string EncodeTable(const Table& table) {
  std::string bytes;
  Json::to_msgpack(ToJson(table), bytes);
  return bytes;
}

std::optional<Table> DecodeTable(std::string_view bytes) {
  Table table;
  if (!TableReader(&table).Read(bytes)) return std::nullopt;
  return table;
}

bool IsEncodedTable(std::string_view bytes) { return TableReader(nullptr).Read(bytes); }

}  // namespace platform
