/*
 * Converts between UTF-8 and code points without keeping state. Decoding does not stop at
 * malformed input: each broken sequence becomes U+FFFD. Both directions share `kFirstWithTail`,
 * the decoder to refuse overlong forms and the encoder to choose a length.
 */
#include "platform/graphics/text.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The first character that needs that many continuation bytes.
constexpr char32_t kFirstWithTail[] = {0, 0x80, 0x800, 0x10000};

/// Takes one character, or one broken sequence, off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0 || lead >= 0xf8) return kReplacement;
  const int tail = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  char32_t character = lead & (0x3f >> tail);
  for (int i = 0; i < tail; ++i) {
    // The byte that breaks a sequence stays in the text, so it is read again as a lead: C3 41
    // gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool surrogate = character >= 0xd800 && character < 0xe000;
  return character < kFirstWithTail[tail] || character > 0x10ffff || surrogate ? kReplacement
                                                                               : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeads[] = {0, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t character : characters) {
    // The search ends at the latest at entry 0, which no character is below. U+20AC stops at a
    // tail of 2 and becomes E2 82 AC.
    int tail = 3;
    while (character < kFirstWithTail[tail]) --tail;
    text += static_cast<char>(kLeads[tail] | character >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3f));
  }
  return text;
}

}  // namespace platform
