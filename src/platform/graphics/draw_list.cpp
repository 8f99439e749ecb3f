/*
 * Collects a frame as textured or plain quads in output pixels. Fill and the Add methods first ask
 * Shows whether the rectangle is in sight, then choose a picture level and hand spans to Push,
 * which places the corners. AddStretched cuts a bordered picture into up to nine such quads at a
 * common level. Callers give rectangles and areas with y upwards; Push turns them over for the
 * source, and the transform does so for the output.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/sprite.h"

namespace platform {
namespace {

/// For a picture that is squeezed unevenly, the direction that is reduced less.
float TexelsPerPixel(const Affine& toPixels, Vec2 texelsPerUnit) {
  // Dividing by an axis length gives texels per pixel. At 200 texels per unit, axes of 100 and 50
  // pixels give 2 and 4; taking 2 keeps the sharper direction from blurring.
  return std::min(std::abs(texelsPerUnit.x) / toPixels.xAxis.Length(),
                  std::abs(texelsPerUnit.y) / toPixels.yAxis.Length());
}

}  // namespace

Rect FitInside(Rect room, Vec2 shape) {
  // The tighter side decides: a shape of 16 by 9 in a room of 100 by 100 is scaled by 6.25 to 100
  // by 56.25.
  return Rect::Around(room.Centre(), shape * std::min(room.width / shape.x, room.height / shape.y));
}

void DrawList::Begin(int outputWidth, int outputHeight) {
  width = outputWidth;
  height = outputHeight;
  quads.clear();
}

bool DrawList::Shows(const Affine& toPixels, Rect rect) const {
  if (purpose == Purpose::Rehearsal) return true;
  const Rect bounds = toPixels.Bounds(rect);
  // Written so that a transform which is not a number shows nothing.
  return bounds.width > 0 && bounds.height > 0 && bounds.Max().x > 0 && bounds.Max().y > 0 &&
         bounds.x < static_cast<float>(width) && bounds.y < static_cast<float>(height);
}

void DrawList::Push(const Picture* picture, int level, const Affine& toPixels, Span x, Span y,
                    Texel color) {
  // Tests the whole texel, not its alpha, because a premultiplied colour with no alpha still adds
  // light. A rehearsal keeps even 0, to learn of the picture.
  if (color == 0 && purpose == Purpose::Showing) return;
  // Spans count from the bottom and the source from the top: in a picture 100 high, rows 20 to 60
  // start at 100 - 60 = 40.
  const float top = picture ? static_cast<float>(picture->height) - y.sourceTo : 0;
  quads.push_back({picture,
                   level,
                   {x.sourceFrom, top, x.sourceTo - x.sourceFrom, y.sourceTo - y.sourceFrom},
                   {toPixels.Point({x.from, y.to}), toPixels.Point({x.to, y.to}),
                    toPixels.Point({x.from, y.from}), toPixels.Point({x.to, y.from})},
                   color});
}

void DrawList::Fill(const Affine& toPixels, Rect rect, Color color) {
  if (!Shows(toPixels, rect)) return;
  Push(nullptr, 0, toPixels, {0, 0, rect.x, rect.Max().x}, {0, 0, rect.y, rect.Max().y},
       ToPremultiplied(color));
}

void DrawList::Add(const Picture& picture, Rect area, const Affine& toPixels, Rect rect,
                   Texel color) {
  if (!Shows(toPixels, rect)) return;
  const Vec2 texelsPerUnit{area.width / rect.width, area.height / rect.height};
  Push(&picture, picture.LevelFor(TexelsPerPixel(toPixels, texelsPerUnit)), toPixels,
       {area.x, area.Max().x, rect.x, rect.Max().x}, {area.y, area.Max().y, rect.y, rect.Max().y},
       color);
}

void DrawList::Add(const Sprite& sprite, const Affine& toPixels, Color color) {
  Add(*sprite.SourceTexture()->Shown(), sprite.Area(), toPixels, sprite.Bounds(),
      ToPremultiplied(color));
}

std::array<DrawList::Span, 3> DrawList::Slice(Span whole, float firstBorder, float lastBorder,
                                              float scale) {
  // The ends keep their borders at `scale` and the middle takes up the rest. With borders of 10 at
  // scale 1, a span of 100 units is split at 10 and 90.
  const Span middle{whole.sourceFrom + firstBorder, whole.sourceTo - lastBorder,
                    whole.from + firstBorder * scale, whole.to - lastBorder * scale};
  return {Span{whole.sourceFrom, middle.sourceFrom, whole.from, middle.from}, middle,
          Span{middle.sourceTo, whole.sourceTo, middle.to, whole.to}};
}

void DrawList::AddStretched(const Picture& picture, Rect area, const Affine& toPixels, Rect rect,
                            Color color, Stretch stretch) {
  const float share = Clamp01(stretch.share);
  const Texel texel = ToPremultiplied(color);
  const Border& border = picture.border;
  if (border == Border{} || area != picture.Whole()) {
    // Area and rectangle shrink together, so the picture is cut off on the right and not squeezed.
    area.width *= share;
    rect.width *= share;
    Add(picture, area, toPixels, rect, texel);
    return;
  }
  // An empty rectangle would make the scale below zero, and its inverse is needed for the level.
  if (rect.width <= 0 || rect.height <= 0 || !Shows(toPixels, rect)) return;

  // Where the borders do not fit they all shrink alike, so that round corners stay round.
  const float scale =
      std::min({stretch.unitsPerTexel, rect.width / std::max(border.left + border.right, 1.0f),
                rect.height / std::max(border.bottom + border.top, 1.0f)});
  // The level follows the border's scale, not that of the stretched middle. Borders of 16 and 16
  // in a width of 20 limit the scale to 20 / 32, or 0.625.
  const int level = picture.LevelFor(TexelsPerPixel(toPixels, {1 / scale, 1 / scale}));
  const auto rows = Slice({0, area.height, rect.y, rect.Max().y}, border.bottom, border.top, scale);
  const float cut = rect.x + rect.width * share;
  for (Span x : Slice({0, area.width, rect.x, rect.Max().x}, border.left, border.right, scale)) {
    // Skips columns that are empty or lie wholly beyond the cut.
    if (x.from >= std::min(x.to, cut)) continue;
    if (x.to > cut) {
      // Trims the source in step with the column: a middle from 10 to 90 cut at 50 keeps half of
      // its texels.
      x.sourceTo = Lerp(x.sourceFrom, x.sourceTo, (cut - x.from) / (x.to - x.from));
      x.to = cut;
    }
    for (const Span& y : rows) {
      if (y.from < y.to) Push(&picture, level, toPixels, x, y, texel);
    }
  }
}

}  // namespace platform
