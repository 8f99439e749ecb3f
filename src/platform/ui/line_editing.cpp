/*
 * Decodes the line into characters, applies one stroke and encodes it again, so that the caret
 * cannot land inside a multi-byte character.
 */
#include "platform/ui/line_editing.h"

#include <algorithm>

#include "platform/graphics/text.h"

namespace platform {

bool EditLine(std::string& text, int& caret, const Keystroke& stroke, int characterLimit) {
  std::u32string line = DecodeUtf8(text);
  const auto length = [&] { return static_cast<int>(line.size()); };
  // The text may have become shorter since the last stroke, and inserting or erasing beyond its
  // end would throw.
  caret = std::clamp(caret, 0, length());
  if (!stroke.text.empty()) {
    for (const char32_t character : DecodeUtf8(stroke.text)) {
      const bool room = characterLimit <= 0 || length() < characterLimit;
      // Room is checked for each character, so a long stroke is kept as far as it fits: "cd" typed
      // after "ab" with a limit of 3 gives "abc". Dropping control characters keeps line breaks
      // out.
      if (room && character >= ' ' && character != 0x7f) line.insert(caret++, 1, character);
    }
  } else {
    switch (stroke.key) {
      case Key::Enter:
      case Key::Escape:
        return false;
      case Key::Backspace:
        if (caret > 0) line.erase(--caret, 1);
        break;
      case Key::Delete:
        // At the end of the line this erases nothing.
        line.erase(caret, 1);
        break;
      case Key::Left:
        caret = std::max(caret - 1, 0);
        break;
      case Key::Right:
        caret = std::min(caret + 1, length());
        break;
      case Key::Home:
        caret = 0;
        break;
      case Key::End:
        caret = length();
        break;
      default:
        break;
    }
  }
  text = EncodeUtf8(line);
  return true;
}

}  // namespace platform
