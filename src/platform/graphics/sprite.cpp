/*
 * Keeps a texture in two forms, a bitmap to read and write and a picture to draw, and makes either
 * from the other on demand. At least one of them is set at all times, and the methods count on
 * that. Sprites share a texture and add an area, a pivot and a scale.
 */
#include "platform/graphics/sprite.h"

#include <algorithm>

#include "platform/graphics/picture.h"
#include "platform/log.h"

namespace platform {

Texture::Texture(int width, int height)
    : Texture(Bitmap(std::max(width, 1), std::max(height, 1))) {}

Texture::Texture(Bitmap bitmap) : pixels(std::make_unique<Bitmap>(std::move(bitmap))) {}

Texture::Texture(PicturePtr source) : shown(std::move(source)) {}

// Defined here because the header only declares Bitmap, and unique_ptr needs the full type to
// delete it.
Texture::~Texture() = default;

int Texture::Width() const { return pixels ? pixels->width : shown->width; }

int Texture::Height() const { return pixels ? pixels->height : shown->height; }

Color Texture::Pixel(int x, int y) const {
  // The bitmap stores its top row first: with height 4, y = 0 reads row 3.
  const int row = Height() - 1 - std::clamp(y, 0, Height() - 1);
  return ToColor(Pixels().Row(row)[std::clamp(x, 0, Width() - 1)]);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  Pixels();
  pixels->Row(pixels->height - 1 - y)[x] = ToTexel(color);
}

void Texture::Apply() {
  // Without a bitmap nothing was written, and `shown` is the only source, so it has to stay.
  if (pixels) shown = nullptr;
}

const Bitmap& Texture::Pixels() const {
  if (!pixels) pixels = std::make_unique<Bitmap>(shown->MakeBitmap());
  return *pixels;
}

const PicturePtr& Texture::Shown() const {
  if (!shown) {
    // The picture gets its own copy, so later writes stay out of it until Apply drops it and the
    // next call makes another.
    shown = std::make_shared<Picture>(Picture::Kind::Other, pixels->width, pixels->height,
                                      [copy = *pixels] { return copy; });
  }
  return shown;
}

Sprite::Sprite(TexturePtr texture, Rect area, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture(std::move(texture)),
      area(area),
      pivot(pivot),
      pixelsPerUnit(pixelsPerUnit),
      name(std::move(name)) {}

Rect Sprite::Bounds() const {
  // 200 by 100 texels at 100 per unit with a central pivot give {-1, -0.5, 2, 1}.
  const Vec2 size = area.Size() / pixelsPerUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

SpritePtr WholeSprite(const TexturePtr& texture, Vec2 pivot) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->Width()),
                   static_cast<float>(texture->Height())};
  return CreateSprite(texture, whole, pivot);
}

SpritePtr CreateSprite(TexturePtr texture, Rect area, Vec2 pivot, float pixelsPerUnit,
                       std::string name) {
  if (!texture) throw Failure("A sprite needs a texture");
  // What reaches beyond the texture would show its neighbours in an atlas.
  const auto width = static_cast<float>(texture->Width());
  const auto height = static_cast<float>(texture->Height());
  area.x = std::clamp(area.x, 0.0f, width);
  area.y = std::clamp(area.y, 0.0f, height);
  // Needs the clamped x: in a texture 64 wide, an area from 50 with width 30 keeps 14.
  area.width = std::clamp(area.width, 0.0f, width - area.x);
  area.height = std::clamp(area.height, 0.0f, height - area.y);
  return std::make_shared<Sprite>(std::move(texture), area, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace platform
