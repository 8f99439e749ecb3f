#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace platform {

/// The margins that keep their size when a picture is stretched, in texels.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Border&) const = default;
};

/// How much of the bigger pictures is kept. A small window has no use for all of it.
enum class Detail { Full, TwoThirds };

/// A picture's texels at one size, premultiplied.
struct Level {
  Bitmap bitmap;
  float scale = 1;
};

struct Levels {
  /// Each about half the size of the last. Those that the picture does without are empty.
  std::vector<Level> all;
  bool opaque = false;
  std::string complaint;  ///< for the log, if the picture could not be read
};

/// Something to draw that never changes. It holds the way to its texels, not the texels, so that
/// a painter can make them when it needs them and keep them in its own form.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  enum class Kind {
    File,   ///< a sprite of the data folder; may be made on any thread
    Glyph,  ///< made for the size that it is shown in, so it has one level
    Other,
  };
  /// Gives texels that are not premultiplied, or nothing when it fails.
  using Recipe = std::function<std::optional<Bitmap>()>;

  Picture(Kind kind, int width, int height, Recipe recipe, std::string name = {})
      : kind(kind),
        width(width),
        height(height),
        name(std::move(name)),
        recipe(std::move(recipe)) {}

  const Kind kind;
  const int width;
  const int height;
  Border border;
  /// Texels to one pixel of the screen at the size that it was drawn for.
  float density = 1;

  Rect Whole() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
  /// Fills much of the screen, and so is worth memory only while a scene shows it.
  bool Large() const;
  /// The level that looks best when that many texels fall on one pixel.
  int LevelFor(float texelsPerPixel) const;

  /// Transparent, and a log line, when the recipe fails.
  Bitmap MakeBitmap() const;
  Levels MakeLevels(Detail detail) const;

 private:
  int LevelCount() const;
  bool HasLevel(int level) const;
  Bitmap Cook(std::string& complaint) const;

  std::string name;
  Recipe recipe;
};
using PicturePtr = std::shared_ptr<const Picture>;

/// A white picture whose alpha is `coverage` at the middle of each texel.
std::shared_ptr<Picture> ShapePicture(int side, std::function<float(Vec2)> coverage);

}  // namespace platform
