#include "platform/graphics/picture.h"

#include <algorithm>
#include <bit>

#include "platform/log.h"

namespace platform {
namespace {

constexpr int kLargeArea = 1'000'000;
/// Below this, keeping less detail saves too little to be worth any softness.
constexpr int kAreaWorthReducing = 40'000;
constexpr int kMostLevels = 5;
/// Bilinear filtering skips texels from a reduction by 2 on, and begins to shimmer a little sooner.
constexpr float kMostReduction = 1.8f;

}  // namespace

// By the pixels that it covers, so that one drawn at half its size, as a soft background is,
// counts as well.
bool Picture::Large() const {
  return static_cast<float>(width) * static_cast<float>(height) >=
         static_cast<float>(kLargeArea) * density * density;
}

int Picture::LevelCount() const {
  if (kind == Kind::Glyph) return 1;
  const int halvings = static_cast<int>(std::bit_width<unsigned>(std::min(width, height))) - 1;
  return std::clamp(halvings, 1, kMostLevels);
}

// A large picture is shown at about its own size or as a thumbnail, and half its size is costly.
bool Picture::HasLevel(int level) const { return level != 1 || width * height < kLargeArea; }

int Picture::LevelFor(float texelsPerPixel) const {
  int level = 0;
  for (; texelsPerPixel > kMostReduction && level + 1 < LevelCount(); ++level) texelsPerPixel /= 2;
  return HasLevel(level) ? level : level - 1;
}

Bitmap Picture::Cook(std::string& complaint) const {
  std::optional<Bitmap> bitmap = recipe();
  if (bitmap && bitmap->width == width && bitmap->height == height) return std::move(*bitmap);
  complaint = "Missing resource: cannot read the picture " + name;
  return {width, height};
}

Bitmap Picture::MakeBitmap() const {
  std::string complaint;
  Bitmap bitmap = Cook(complaint);
  if (!complaint.empty()) Warn(complaint);
  return bitmap;
}

Levels Picture::MakeLevels(Detail detail) const {
  Levels levels;
  Bitmap full = Cook(levels.complaint);
  levels.opaque = full.Opaque();
  if (!levels.opaque) full.Premultiply();
  std::vector<Level>& all = levels.all;
  all.push_back({std::move(full)});
  for (int level = 1; level < LevelCount(); ++level) {
    all.push_back({all.back().bitmap.Halved(), all.back().scale / 2});
    if (!HasLevel(level - 1)) all[level - 1] = {};
  }
  if (detail == Detail::TwoThirds && kind == Kind::File && width * height >= kAreaWorthReducing) {
    all[0] = {all[0].bitmap.TwoThirds(), 2.0f / 3};
  }
  return levels;
}

std::shared_ptr<Picture> ShapePicture(int side, std::function<float(Vec2)> coverage) {
  return std::make_shared<Picture>(
      Picture::Kind::Other, side, side, [side, coverage = std::move(coverage)] {
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
          for (int x = 0; x < side; ++x) {
            const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bitmap.Row(y)[x] = ToTexel(Color{}.WithAlpha(coverage(middle)));
          }
        }
        return bitmap;
      });
}

}  // namespace platform
