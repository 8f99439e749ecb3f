/*
 * Turns a text with tags for colour and size into a flat list of characters, each with its own
 * style. ReadMarkup walks the decoded text and offers whatever stands between angle brackets to
 * OpenTags, which keeps one stack for sizes and one for colours. The tops of both stacks style
 * each character that follows.
 */
#include "platform/graphics/markup.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// The closing bracket must be among this many characters after the opening one, so a stray '<'
// costs a short search at most.
constexpr std::size_t kLongestTag = 24;
constexpr unsigned kLargestSize = 1000;

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00ff00},  {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},   {"silver", 0xc0c0c0},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

std::optional<unsigned> ReadNumber(std::string_view digits, int base) {
  unsigned number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
  // All the digits must be used up: "12px", an empty value and a number too big for unsigned give
  // none.
  return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

/// A name, "#rrggbb" or "#rrggbbaa".
std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (value == name) return Color::Hex(rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;
  const std::optional<unsigned> hex = ReadNumber(value.substr(1), 16);
  if (hex && value.size() == 7) return Color::Hex(*hex);
  // "#ff000080" gives the colour 0xff0000 and an alpha of 128 / 255, about 0.5.
  if (hex && value.size() == 9) return Color::Hex(*hex >> 8, static_cast<float>(*hex & 255) / 255);
  return std::nullopt;
}

/// The tags that are open, innermost last, on top of the text's own style.
struct OpenTags {
  // The first entry of each stack is the text's own style and is never popped, so `back()` is
  // always valid. The caller must supply the first size.
  std::vector<float> sizes;
  std::vector<std::optional<Color>> colors{std::nullopt};

  /// False when `tag`, given without its brackets, is not one.
  bool Apply(std::string_view tag) {
    if (tag == "/color") {
      if (colors.size() > 1) colors.pop_back();
      return true;
    }
    if (tag == "/size") {
      if (sizes.size() > 1) sizes.pop_back();
      return true;
    }
    // Without a '=' the value is the whole tag, as `npos + 1` is 0. The tag "red" thus reads as a
    // colour, and the test for "color=" turns it away.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (const auto color = ReadColor(value); color && tag.starts_with("color=")) {
      colors.push_back(color);
      return true;
    }
    if (const auto size = ReadNumber(value, 10); size && tag.starts_with("size=")) {
      sizes.push_back(static_cast<float>(std::clamp(*size, 1u, kLargestSize)));
      return true;
    }
    return false;
  }
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text);
  OpenTags open{.sizes = {static_cast<float>(std::max(style.size, 1))}};
  std::vector<StyledCharacter> styled;
  styled.reserve(characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    char32_t character = characters[i];
    const std::u32string_view ahead = std::u32string_view(characters).substr(i + 1, kLongestTag);
    if (character == '<' && style.markup) {
      const std::size_t length = ahead.find('>');
      if (length != ahead.npos && open.Apply(EncodeUtf8(ahead.substr(0, length)))) {
        // Stops on the '>', and the loop steps past it: for "<size=9>a", `length` is 6, `i`
        // becomes 7 and the next character is 'a'.
        i += length + 1;
        continue;
      }
    }
    // In "\r\n" the '\r' is left alone and then dropped below as a control character, so the pair
    // makes one line end.
    if (character == '\r' && !ahead.starts_with('\n')) character = '\n';
    if (character == '\t') character = ' ';
    if (character >= ' ' || character == '\n') {
      styled.push_back({character, open.sizes.back(), open.colors.back()});
    }
  }
  return styled;
}

}  // namespace platform
