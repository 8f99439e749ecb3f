#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/resources.h"

namespace platform {

class Picture;
struct Bitmap;

/// A picture whose pixels the game can read and write. Row 0 is the bottom one.
class Texture {
 public:
  /// Transparent.
  Texture(int width, int height);
  explicit Texture(Bitmap bitmap);
  explicit Texture(std::shared_ptr<const Picture> source);
  ~Texture();

  int Width() const;
  int Height() const;
  /// Coordinates outside the picture read its nearest edge, and write nothing.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  /// Makes what was written show.
  void Apply();

  const Bitmap& Pixels() const;
  /// What is drawn for it.
  const std::shared_ptr<const Picture>& Shown() const;

 private:
  // Each is made from the other when it is first needed.
  mutable std::unique_ptr<Bitmap> pixels;
  mutable std::shared_ptr<const Picture> shown;
};

/// A rectangle of a texture, with the size and pivot that it has in the world.
class Sprite {
 public:
  Sprite(TexturePtr texture, Rect area, Vec2 pivot, float pixelsPerUnit, std::string name);

  /// The last part of its resource path; empty for one made at run time.
  const std::string& Name() const { return name; }
  /// In texels.
  Rect Area() const { return area; }
  /// From (0, 0), its lower left, to (1, 1).
  Vec2 Pivot() const { return pivot; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// In world units, about the pivot.
  Rect Bounds() const;
  const TexturePtr& SourceTexture() const { return texture; }

 private:
  TexturePtr texture;
  Rect area;
  Vec2 pivot;
  float pixelsPerUnit;
  std::string name;
};

// Loading is cheap, and gives the same object for the same path: pixels are read only when needed.
// What the data lacks, or cannot describe, is logged once and drawn as nothing: a sprite of one
// clear pixel stands for it.
SpritePtr LoadSprite(std::string_view path);
/// The whole picture of the sprite at `path`.
TexturePtr LoadTexture(std::string_view path);
/// Whether the data has the sprite at `path`, and not merely a clear pixel in its place.
bool SpriteExists(std::string_view path);
/// The sprites directly in a folder that can be had, in order of name.
std::vector<SpritePtr> LoadSprites(std::string_view folder);
/// Called while a scene is built, has the sprites in and below a folder made ready with the scene.
/// It is for those that nothing holds yet, because a template loads them when it is copied.
void ExpectSprites(std::string_view folder);
/// Called while a scene is built, has every sprite that the scene holds made as it comes in. It is
/// for a scene that may show any of them at a moment that must not wait, as a level does mid-round;
/// others make one that they merely hold when it comes in sight or is shown.
void MakeHeldSpritesAhead();
SpritePtr CreateSprite(TexturePtr texture, Rect area, Vec2 pivot, float pixelsPerUnit = 100,
                       std::string name = {});
/// Of the whole texture; none for none.
SpritePtr WholeSprite(const TexturePtr& texture, Vec2 pivot = {0.5f, 0.5f});

struct PngText {
  std::string keyword;
  std::string text;
};
/// The bytes of a PNG file.
std::string EncodePng(const Texture& texture, const std::vector<PngText>& texts = {});
/// None, and a log line, for what is not a PNG or claims an absurd size.
TexturePtr DecodePng(std::string_view bytes);

}  // namespace platform
