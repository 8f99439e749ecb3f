#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/resources.h"

namespace platform {

/// A picture whose pixels the game can read and write. Row 0 is the bottom one.
class Texture {
 public:
  /// Transparent.
  Texture(int width, int height);
  ~Texture();

  int Width() const;
  int Height() const;
  /// Coordinates outside the picture read its nearest edge, and write nothing.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  /// Makes what was written show.
  void Apply();
};

/// A rectangle of a texture, with the size and pivot that it has in the world.
class Sprite {
 public:
  /// The last part of its resource path; empty for one made at run time.
  const std::string& Name() const;
  /// In texels.
  Rect Area() const;
  /// From (0, 0), its lower left, to (1, 1).
  Vec2 Pivot() const;
  float PixelsPerUnit() const;
  /// In world units, about the pivot.
  Rect Bounds() const;
  TexturePtr SourceTexture() const;
};

// Loading is cheap, and gives the same object for the same path: pixels are read only when needed.
SpritePtr LoadSprite(std::string_view path);
/// The whole picture of the sprite at `path`.
TexturePtr LoadTexture(std::string_view path);
/// The sprites directly in a folder, in order of name.
std::vector<SpritePtr> LoadSprites(std::string_view folder);
SpritePtr CreateSprite(TexturePtr texture, Rect area, Vec2 pivot, float pixelsPerUnit = 100,
                       std::string name = {});

struct PngText {
  std::string keyword;
  std::string text;
};
/// The bytes of a PNG file.
std::string EncodePng(const Texture& texture, const std::vector<PngText>& texts = {});
/// None, and a log line, for what is not a PNG or claims an absurd size.
TexturePtr DecodePng(std::string_view bytes);

}  // namespace platform
