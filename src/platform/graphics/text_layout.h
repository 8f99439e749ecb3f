#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/text.h"

namespace platform {

/// A text set in lines. Lengths are in pixels, from the upper left of the block with y upwards.
struct TextLayout {
  struct Letter {
    const Font::Glyph* glyph = nullptr;
    Vec2 origin;
    float size = 0;
    std::optional<Color> color;
  };

  FontPtr font;
  std::vector<Letter> letters;
  Vec2 size;
  /// How far it had to shrink: 1 when it did not.
  float scale = 1;
  bool fits = true;

  /// Where the block lies when it is aligned in `box`.
  Rect BlockIn(Rect box, Align align) const;
};

/// Lines are broken at `wrapWidth` unless that is 0.
TextLayout SetText(std::string_view text, const TextStyle& style, float wrapWidth);
/// Shrinks the text, down to a limit, until it fits a box of that size with no word broken.
TextLayout FitText(std::string_view text, const TextStyle& style, Vec2 box);

/// How a set text is drawn.
struct TextPaint {
  const TextStyle& style;
  Color color;
  Color tint;
  int caret = -1;  ///< the letter before which a caret stands, if any
};
void DrawText(DrawList& list, const TextLayout& layout, const Affine& toPixels, Rect box,
              const TextPaint& paint);

}  // namespace platform
