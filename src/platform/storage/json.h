#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A value of a JSON text.
struct Json {
  enum class Kind { Null, Bool, Number, Text, List, Object };

  Kind kind = Kind::Null;
  /// Its name in the object that holds it.
  std::string name;
  /// A text's characters; a number or a truth value as JSON writes it.
  std::string text;
  /// A list's items, or an object's members.
  std::vector<Json> items;

  /// None for what is not JSON, or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view source);

  /// Null unless this is an object with such a member.
  const Json* Member(std::string_view memberName) const;
  /// That member's `text`; empty when there is none.
  std::string TextOf(std::string_view memberName) const;
};

}  // namespace platform
