#pragma once

#include <array>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/resources.h"

namespace platform {

/// A parallelogram filled with part of a picture.
struct Quad {
  const Picture* picture = nullptr;  ///< none: plain colour
  int level = 0;
  Rect source;  ///< in texels of level 0, from the upper left
  /// In pixels from the output's upper left: where the source's upper left, upper right, lower
  /// left and lower right corners go.
  std::array<Vec2, 4> corners;
  Texel color = 0;  ///< premultiplied

  bool operator==(const Quad&) const = default;
};

/// A picture that a scene will draw, and the finest of its levels that it draws.
struct PlannedPicture {
  PicturePtr picture;
  int finestLevel = 0;
  /// Whether the camera shows it now or is on its way to it. A large picture out of sight is only
  /// made when it comes in sight.
  bool inSight = true;
};

/// Where and in what light a renderer is drawn.
struct Placement {
  Affine toPixels;  ///< from the units of its object
  Affine worldToPixels;
  Color tint;
};

/// How a picture fills a rectangle.
struct Stretch {
  float unitsPerTexel = 1;  ///< the scale of its border
  float share = 1;          ///< how much of the width shows, from the left
};

/// One frame as quads, back to front, for any painter to draw. It owns no pictures, so it must be
/// painted before the game goes on. Rectangles and areas have y upwards, as in the world.
class DrawList {
 public:
  enum class Purpose {
    Showing,
    /// Only to learn which pictures a scene will need: nothing is left out for being out of sight.
    Rehearsal,
  };

  explicit DrawList(Purpose purpose = Purpose::Showing) : purpose(purpose) {}

  const Purpose purpose;
  Color background;

  /// Empties it for an output of that many pixels.
  void Begin(int outputWidth, int outputHeight);
  int Width() const { return width; }
  int Height() const { return height; }
  const std::vector<Quad>& Quads() const { return quads; }
  /// Whether any of `rect` would fall on the output.
  bool Shows(const Affine& toPixels, Rect rect) const;

  void Fill(const Affine& toPixels, Rect rect, Color color);
  void Add(const Picture& picture, Rect area, const Affine& toPixels, Rect rect, Texel color);
  /// At its own size, with its pivot at the origin.
  void Add(const Sprite& sprite, const Affine& toPixels, Color color);
  /// Keeps the picture's border, if `area` is the whole picture.
  void AddStretched(const Picture& picture, Rect area, const Affine& toPixels, Rect rect,
                    Color color, Stretch stretch);

 private:
  /// One direction of a quad: from and to in the picture, and in the rectangle's units.
  struct Span {
    float sourceFrom, sourceTo, from, to;
  };
  static std::array<Span, 3> Slice(Span whole, float firstBorder, float lastBorder, float scale);
  void Push(const Picture* picture, int level, const Affine& toPixels, Span x, Span y, Texel color);

  int width = 0;
  int height = 0;
  std::vector<Quad> quads;
};

/// Scales about the origin, and then moves it to `origin`.
constexpr Affine Scaling(Vec2 scale, Vec2 origin = {}) {
  return {{scale.x, 0}, {0, scale.y}, origin};
}

/// The largest rectangle of that shape in the middle of `room`.
Rect FitInside(Rect room, Vec2 shape);

}  // namespace platform
