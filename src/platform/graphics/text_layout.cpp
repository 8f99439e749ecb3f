#include "platform/graphics/text_layout.h"

#include <algorithm>

#include "platform/graphics/markup.h"

namespace platform {
namespace {

/// Of the size, for every font. Capitals stand in the middle of their line, so that a label looks
/// centred whatever room its font keeps for accents.
constexpr float kLineHeight = 1.2f;
constexpr float kSmallestSize = 14;
constexpr float kShrinkStep = 0.96f;
/// Lets a text fit the width that it was measured at.
constexpr float kTolerance = 0.01f;

/// The point of a rectangle that an alignment names, from (0, 0), lower left, to (1, 1).
Vec2 AnchorOf(Align align) {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// Measures a text once, and then breaks it into lines at any scale.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style)
      : style(style), font(style.font ? style.font : RunningTextFont()) {
    if (!font) return;
    for (const StyledCharacter& styled : ReadMarkup(text, style)) {
      const Font::Glyph& glyph = font->GlyphFor(styled.character == '\n' ? ' ' : styled.character);
      const float kerning = sorts.empty() ? 0 : font->Kerning(*sorts.back().glyph, glyph);
      sorts.push_back({styled, &glyph, kerning * styled.size, glyph.advance * styled.size});
    }
  }

  void Break(float wrapWidth, float newScale) {
    scale = newScale;
    lines.clear();
    brokeWord = false;
    size = {};
    for (std::size_t next = 0; next <= sorts.size();) {
      Line line = TakeLine(next, wrapWidth / scale);
      // Spacing is added between lines only.
      line.top = lines.empty() ? 0 : size.y + line.size * kLineHeight * (style.lineSpacing - 1);
      size = {std::max(size.x, line.width), line.top + line.size * kLineHeight};
      lines.push_back(line);
    }
  }

  bool FitsIn(Vec2 box) const {
    // The room above the first line and below the last may stick out: there is no ink in it.
    const float leading = (lines.front().size + lines.back().size) / 2 * (kLineHeight - 1);
    return size.x * scale <= box.x + kTolerance && (size.y - leading) * scale <= box.y + kTolerance;
  }
  bool BrokeWord() const { return brokeWord; }

  TextLayout Finish() const {
    TextLayout layout{.font = font, .size = size * scale, .scale = scale};
    if (!font) return layout;
    for (const Line& line : lines) {
      Vec2 pen{(size.x - line.width) * AnchorOf(style.align).x,
               -line.top - line.size * (kLineHeight + font->CapHeight()) / 2};
      for (std::size_t i = line.begin; i < line.end; ++i) {
        const Sort& sort = sorts[i];
        if (i > line.begin) pen.x += sort.kerning;
        layout.letters.push_back({sort.glyph, pen * scale, sort.size * scale, sort.color});
        pen.x += sort.advance;
      }
    }
    return layout;
  }

 private:
  struct Sort : StyledCharacter {
    const Font::Glyph* glyph;
    float kerning;
    float advance;
  };

  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
    float top = 0;
  };

  /// The line that starts at `next`, which moves on to the start of the one after.
  Line TakeLine(std::size_t& next, float wrapWidth) {
    Line line{.begin = next, .end = next};
    std::optional<Line> upToBreak;
    for (; line.end < sorts.size() && sorts[line.end].character != '\n'; ++line.end) {
      const Sort& sort = sorts[line.end];
      const bool first = line.end == line.begin;
      if (!first && MayBreakBefore(line.end)) upToBreak = line;
      const float width = line.width + (first ? 0 : sort.kerning) + sort.advance;
      if (wrapWidth > 0 && width > wrapWidth + kTolerance && !first && sort.character != ' ') {
        brokeWord |= !upToBreak;
        line = upToBreak.value_or(line);
        next = line.end;
        while (sorts[next].character == ' ') ++next;
        return line;
      }
      line.width = width;
      line.size = std::max(line.size, sort.size);
    }
    if (line.size == 0) {
      line.size = line.end < sorts.size() ? sorts[line.end].size : static_cast<float>(style.size);
    }
    next = line.end + 1;
    return line;
  }

  bool MayBreakBefore(std::size_t index) const {
    const char32_t before = sorts[index - 1].character;
    const char32_t after = sorts[index].character;
    return after == ' ' ? before != ' ' : before == '-' && after > '9';
  }

  const TextStyle& style;
  FontPtr font;
  std::vector<Sort> sorts;
  // Lengths are those before scaling.
  std::vector<Line> lines;
  Vec2 size;
  float scale = 1;
  bool brokeWord = false;
};

}  // namespace

Rect TextLayout::BlockIn(Rect box, Align align) const {
  const Vec2 anchor = AnchorOf(align);
  return {box.x + (box.width - size.x) * anchor.x, box.y + (box.height - size.y) * anchor.y, size.x,
          size.y};
}

TextLayout SetText(std::string_view text, const TextStyle& style, float wrapWidth) {
  Typesetter typesetter(text, style);
  typesetter.Break(wrapWidth, 1);
  return typesetter.Finish();
}

TextLayout FitText(std::string_view text, const TextStyle& style, Vec2 box) {
  Typesetter typesetter(text, style);
  const float smallest =
      std::min(1.0f, kSmallestSize / static_cast<float>(std::max(style.size, 1)));
  for (float scale = 1;; scale = std::max(scale * kShrinkStep, smallest)) {
    typesetter.Break(style.wrap ? box.x : 0, scale);
    if (scale == smallest || (typesetter.FitsIn(box) && !typesetter.BrokeWord())) break;
  }
  TextLayout layout = typesetter.Finish();
  layout.fits = text.empty() || typesetter.FitsIn(box);
  return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
  return SetText(text, style, wrapWidth).size;
}

}  // namespace platform
