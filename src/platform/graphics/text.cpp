#include "platform/graphics/text.h"

#include <algorithm>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/text_layout.h"

namespace platform {
namespace {

/// Glyphs are rasterised in these sizes only, so that a text which grows and shrinks needs few.
constexpr int kStampSizes[] = {16, 22, 30, 40, 54, 72, 96, 128, 170, 230, 310, 420};
/// Small glyphs stay sharp between pixels only with more texels than pixels. Large ones, which
/// cost more and show it less, get a fixed number more.
constexpr float kOversampling = 1.4f;
constexpr float kMostExtraTexels = 16;

int StampSizeFor(float pixels) {
  const float wanted = std::min(pixels * kOversampling, pixels + kMostExtraTexels);
  for (const int size : kStampSizes) {
    if (static_cast<float>(size) >= wanted) return size;
  }
  return std::end(kStampSizes)[-1];
}

/// Draws the letters of one text.
class Pen {
 public:
  Pen(DrawList& list, const Affine& toPixels)
      : list(list),
        toPixels(toPixels),
        magnification(std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length())) {}

  void Stamp(const TextLayout::Letter& letter, float outline, Color color) const {
    const Font::Glyph& glyph = *letter.glyph;
    if (glyph.character == ' ' || glyph.ink.height <= 0) return;
    const int size = StampSizeFor(letter.size * magnification);
    const float share = std::min(outline / letter.size, 0.5f);
    const float outlineTexels = roundf(share * static_cast<float>(size) * 2) / 2;
    const Font::Stamp& stamp = glyph.font->StampFor(glyph, size, outlineTexels);
    list.Add(*stamp.picture, stamp.picture->Whole(),
             toPixels * Scaling({letter.size, letter.size}, letter.origin), stamp.rect,
             ToPremultiplied(color));
  }

  /// A number that is on show will change, so its other digits are wanted too.
  void RehearseDigits(const TextLayout& layout, float outline) const {
    const auto digit = std::ranges::find_if(layout.letters, [](const auto& letter) {
      return letter.glyph->character >= '0' && letter.glyph->character <= '9';
    });
    if (digit == layout.letters.end()) return;
    for (char32_t character = '0'; character <= '9'; ++character) {
      const TextLayout::Letter letter{&layout.font->GlyphFor(character), {}, digit->size};
      Stamp(letter, outline, {});
      Stamp(letter, 0, {});
    }
  }

 private:
  DrawList& list;
  const Affine& toPixels;
  float magnification;
};

Rect CaretRect(const TextLayout& layout, std::size_t index) {
  float x = 0;
  if (index < layout.letters.size()) {
    x = layout.letters[index].origin.x;
  } else if (!layout.letters.empty()) {
    x = layout.size.x;
  }
  return Rect::Around({x, -layout.size.y / 2}, Vec2{0.06f, 0.85f} * layout.size.y);
}

}  // namespace

void DrawText(DrawList& list, const TextLayout& layout, const Affine& toPixels, Rect box,
              const TextPaint& paint) {
  const Rect block = layout.BlockIn(box, paint.style.align);
  const float outline = std::max(paint.style.outline, 0.0f) * layout.scale;
  const float overhang = outline + static_cast<float>(paint.style.size);
  if (!list.Shows(toPixels, Rect::Around(block.Centre(), block.Size() + Vec2{2, 2} * overhang))) {
    return;
  }
  const Affine blockToPixels = toPixels * Scaling({1, 1}, {block.x, block.Max().y});
  const Pen pen(list, blockToPixels);
  const Color fading = Color{}.WithAlpha(paint.color.a);
  // All outlines come first, so that none covers the letter before it.
  if (outline > 0) {
    Color ink = paint.style.outlineColor * fading * paint.tint;
    // The outline lies under the letters too, and would turn them dark as they fade.
    ink.a *= Clamp01(paint.color.a * paint.tint.a);
    for (const auto& letter : layout.letters) pen.Stamp(letter, outline, ink);
  }
  for (const auto& letter : layout.letters) {
    pen.Stamp(letter, 0, (letter.color ? *letter.color * fading : paint.color) * paint.tint);
  }
  if (paint.caret >= 0) {
    list.Fill(blockToPixels, CaretRect(layout, paint.caret), paint.color * paint.tint);
  }
  if (list.purpose == DrawList::Purpose::Rehearsal) pen.RehearseDigits(layout, outline);
}

struct TextRenderer::Remembered {
  std::string text;
  TextStyle style;
  Vec2 box;
  TextLayout layout;
};

const TextLayout& TextRenderer::Layout(Vec2 box) const {
  if (!remembered || remembered->text != text || remembered->style != style ||
      remembered->box != box) {
    remembered = std::make_shared<Remembered>(Remembered{
        text, style, box, box == Vec2{} ? SetText(text, style, 0) : FitText(text, style, box)});
  }
  return remembered->layout;
}

Rect TextMesh::LocalBounds() const {
  return Scaling(Vec2{1, 1} / pixelsPerUnit).Bounds(Layout({}).BlockIn({}, style.align));
}

void TextMesh::Draw(DrawList& list, const Placement& placement) const {
  DrawText(list, Layout({}), placement.toPixels * Scaling(Vec2{1, 1} / pixelsPerUnit), {},
           {style, color, placement.tint});
}

}  // namespace platform
