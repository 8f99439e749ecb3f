/*
 * Turns JSON text into a tree of `Json` values that own their content. The library parses without
 * exceptions, then `Convert` copies its tree from the root down, and a single value nested too
 * deep makes the whole result none.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr int kDeepestNesting = 64;

Json::Kind KindOf(const nlohmann::json& value) {
  if (value.is_object()) return Json::Kind::Object;
  if (value.is_array()) return Json::Kind::List;
  if (value.is_string()) return Json::Kind::Text;
  if (value.is_number()) return Json::Kind::Number;
  return value.is_boolean() ? Json::Kind::Bool : Json::Kind::Null;
}

std::optional<Json> Convert(const nlohmann::json& value, int depth) {
  if (depth > kDeepestNesting) return std::nullopt;
  Json result{.kind = KindOf(value)};
  if (value.is_structured()) {
    for (const auto& member : value.items()) {
      auto item = Convert(member.value(), depth + 1);
      if (!item) return std::nullopt;
      // For a list, `key()` would give the index as text, so its items stay nameless.
      if (value.is_object()) item->name = member.key();
      result.items.push_back(std::move(*item));
    }
  } else if (!value.is_null()) {
    // A string is taken without quotes or escapes; `dump` writes 1.50 as "1.5".
    result.text = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return result;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view source) {
  const auto value = nlohmann::json::parse(source, nullptr, /*allow_exceptions=*/false);
  return value.is_discarded() ? std::nullopt : Convert(value, 0);
}

const Json* Json::Member(std::string_view memberName) const {
  const auto found = std::ranges::find(items, memberName, &Json::name);
  // The items of a list have empty names, so without the check of `kind` an empty `memberName`
  // would find the first. The pointer leads into `items` and lasts no longer than they do.
  return kind == Kind::Object && found != items.end() ? &*found : nullptr;
}

std::string Json::TextOf(std::string_view memberName) const {
  const Json* member = Member(memberName);
  return member ? member->text : "";
}

}  // namespace platform
