#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/renderer.h"

namespace platform {

struct TextLayout;

FontPtr LoadFont(std::string_view path);

struct GlyphMetrics {
  float advance = 0;
  float height = 0;
};
GlyphMetrics MeasureGlyph(const Font& font, char32_t character, int size);

enum class Align {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight,
};

/// How a UTF-8 text is set. Lengths are in pixels.
struct TextStyle {
  FontPtr font;  ///< none: the running-text font
  int size = 32;
  Align align = Align::MiddleCentre;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  float lineSpacing = 1;
  /// Reads <color=red>, <color=#rrggbb> and <size=30>. Must be off for what a player typed.
  bool markup = true;
  /// Breaks lines at the width of the rectangle, where there is one.
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

/// Width and height in pixels, with lines broken at `wrapWidth` unless that is 0.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0);
/// The characters of a UTF-8 text; what is broken reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// A renderer that shows a text, in its `color`.
class TextRenderer : public Renderer {
 public:
  std::string text;
  TextStyle style;

 protected:
  /// The text as it is set in a box of that size; with a size of zero, in as much room as it takes.
  const TextLayout& Layout(Vec2 box) const;

 private:
  struct Remembered;
  mutable std::shared_ptr<Remembered> remembered;
};

/// A text in the world. Its style's alignment says which point of it stands at the object.
class TextMesh : public TextRenderer {
 public:
  float pixelsPerUnit = 100;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace platform
