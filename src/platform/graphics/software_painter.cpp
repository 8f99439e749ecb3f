/*
 * Paints the quads of a draw list into a bitmap in memory, in list order, so that later ones cover
 * earlier ones. Paint fills in the background and finds each picture's levels, reusing those kept
 * from the call before. PaintQuad then visits the pixels that a quad may touch, samples the
 * picture for those inside, tints the result and lays it over what is there. The blending relies
 * on colours already multiplied by their alpha.
 */
#include "platform/graphics/software_painter.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

/// A hair off the middle of a pixel, so that an edge through the middle belongs to one quad only.
constexpr Vec2 kSamplePoint{0.503f, 0.503f};
constexpr Texel kWhite = 0xffffffff;

// Blends the four nearest texels. x = 1.5, the middle of texel 1, gives 256 and so that texel
// alone; x = 1 gives 128, an even mix of texels 0 and 1.
Texel Sample(const Bitmap& bitmap, float x, float y) {
  // In 256ths of a texel, from the middle of the first.
  const int fineX = std::clamp(static_cast<int>(x * 256) - 128, 0, (bitmap.width - 1) * 256);
  const int fineY = std::clamp(static_cast<int>(y * 256) - 128, 0, (bitmap.height - 1) * 256);
  const unsigned right = fineX & 255;
  const unsigned down = fineY & 255;
  const Texel* upper = bitmap.Row(fineY >> 8) + (fineX >> 8);
  // The clamps leave no fraction in the last column or row, so a neighbour is read only where
  // there is one.
  const Texel* lower = down ? upper + bitmap.width : upper;
  const int next = right ? 1 : 0;
  return Mix(Mix(upper[0], upper[next], right), Mix(lower[0], lower[next], right), down);
}

Texel Tinted(Texel texel, Texel color) {
  const auto channel = [&](int shift) {
    return ((texel >> shift & 255) * (color >> shift & 255) + 127) / 255 << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

Texel Over(Texel source, Texel ground) {
  const Texel alpha = source >> 24;
  if (alpha == 255) return source;
  // With alpha 0 the factor is 256 and the ground stays whole, so a texel that still has colour
  // adds light.
  const Texel behind = Scaled(ground, 256 - alpha);
  const auto channel = [&](Texel mask) {
    return std::min((source & mask) + (behind & mask), mask);
  };
  return 0xff000000 | channel(0xff0000) | channel(0xff00) | channel(0xff);
}

int Within(float coordinate, int limit) {
  return static_cast<int>(std::clamp(coordinate, 0.0f, static_cast<float>(limit)));
}

void PaintQuad(const Quad& quad, const Level* level, Bitmap& output) {
  const Affine fromUnit{quad.corners[1] - quad.corners[0], quad.corners[2] - quad.corners[0],
                        quad.corners[0]};
  const Affine turn{fromUnit.xAxis, fromUnit.yAxis};
  const Vec2 step = turn.InversePoint({1, 0});
  // A turn that can be inverted never gives a zero step, so this drops quads squashed to a line or
  // point.
  if (step == Vec2{} || !isfinite(step.x + step.y)) return;

  const Rect bounds = fromUnit.Bounds({0, 0, 1, 1});
  const int left = Within(bounds.x, output.width);
  const int right = Within(bounds.Max().x + 1, output.width);
  const int bottom = Within(bounds.Max().y + 1, output.height);
  const float levelScale = level ? level->scale : 0;
  const Vec2 from = quad.source.Min() * levelScale;
  const Vec2 extent = quad.source.Size() * levelScale;
  for (int y = Within(bounds.y, output.height); y < bottom; ++y) {
    const Vec2 start =
        fromUnit.InversePoint(Vec2{static_cast<float>(left), static_cast<float>(y)} + kSamplePoint);
    Texel* row = output.Row(y);
    for (int x = left; x < right; ++x) {
      const float u = start.x + step.x * static_cast<float>(x - left);
      const float v = start.y + step.y * static_cast<float>(x - left);
      // Leaving out 1 keeps quads that share an edge from both painting it; the negated test also
      // rejects NaN.
      if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) continue;
      Texel texel = quad.color;
      if (level) {
        texel = Sample(level->bitmap, from.x + extent.x * u, from.y + extent.y * v);
        if (texel == 0) continue;
        if (quad.color != kWhite) texel = Tinted(texel, quad.color);
      }
      row[x] = Over(texel, row[x]);
    }
  }
}

}  // namespace

Bitmap SoftwarePainter::Paint(const DrawList& list) {
  Bitmap output(list.Width(), list.Height(), ToTexel(list.background));
  auto earlier = std::exchange(prepared, {});
  for (const Quad& quad : list.Quads()) {
    if (!quad.picture) {
      PaintQuad(quad, nullptr, output);
      continue;
    }
    const PicturePtr picture = quad.picture->shared_from_this();
    // Moves the levels over from the last call. For a picture met before in this list the extract
    // is empty and changes nothing. What stays in `earlier` is freed on return.
    prepared.insert(earlier.extract(picture));
    const auto [entry, isNew] = prepared.try_emplace(picture);
    Levels& levels = entry->second;
    if (isNew) {
      levels = picture->MakeLevels(Detail::Full);
      if (!levels.complaint.empty()) Warn(levels.complaint);
    }
    PaintQuad(quad, &levels.all[quad.level], output);
  }
  return output;
}

}  // namespace platform
