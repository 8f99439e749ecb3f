/*
 * Paints the backgrounds of the default skin by computing each texel from its distance to a
 * rounded outline. Depth gives that distance, Plaque turns it into ink, face and shade, and
 * DefaultSkin pairs the results with text styles. The border set on each picture keeps its corners
 * from being stretched.
 */
#include "platform/ui/gui_skin.h"

#include <algorithm>

#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"

namespace platform::gui {
namespace {

constexpr Color kInk = Color::Hex(0x33202a);
constexpr Color kWhite = Color::Hex(0xfffbe8);

// In texels.
constexpr int kSide = 80;
constexpr float kDensity = 2;
constexpr float kCornerRadius = 24;
constexpr float kInkWidth = 6;
// The rounded corner ends 1 + 24 texels from the edge, and a lip of 10 moves the shaded curve to
// 35. A margin of 36 keeps both out of the stretched middle; a larger radius or lip needs a larger
// margin.
constexpr float kMargin = 36;

/// How far a point lies inside the plaque's rounded square.
float Depth(Vec2 point) {
  constexpr float kMiddle = kSide / 2.0f;
  constexpr float kStraight = kMiddle - 1 - kCornerRadius;
  const Vec2 beyond{std::max(fabsf(point.x - kMiddle) - kStraight, 0.0f),
                    std::max(fabsf(point.y - kMiddle) - kStraight, 0.0f)};
  // From 24 in the middle it falls to 0 on the outline, which runs one texel inside the bitmap,
  // and is negative beyond it.
  return kCornerRadius - beyond.Length();
}

/// `lip` is the height of the shaded edge along its bottom.
SpritePtr Plaque(Color face, float lip) {
  auto picture = std::make_shared<Picture>(Picture::Kind::Other, kSide, kSide, [=] {
    const Color shade = face * Color{0.75f, 0.7f, 0.7f};
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const Color inside = Lerp(shade, face, Depth(point + Vec2{0, lip}) - kInkWidth + 0.5f);
        // Adding a half centres a blend one texel wide on the border: depth 5.5 is all ink, 6 an
        // even mix, 6.5 all inside.
        Color color = Lerp(kInk, inside, Depth(point) - kInkWidth + 0.5f);
        color.a *= Clamp01(Depth(point) + 0.5f);
        bitmap.Row(y)[x] = ToTexel(color);
      }
    }
    return bitmap;
  });
  picture->border = {kMargin, kMargin, kMargin, kMargin};
  picture->density = kDensity;
  return CreateSprite(std::make_shared<Texture>(picture), picture->Whole(), {0.5f, 0.5f});
}

}  // namespace

Skin DefaultSkin() {
  const auto outlined = [](Align align) {
    return TextStyle{.align = align, .outline = 3, .outlineColor = kInk};
  };
  return {
      .label = {outlined(Align::UpperLeft), kWhite},
      .box = {outlined(Align::UpperCentre), kWhite, Plaque(Color::Hex(0x8a5a3a), 0)},
      .button = {outlined(Align::MiddleCentre), kWhite, Plaque(Color::Hex(0xdc7826), 10)},
      .field = {{.align = Align::MiddleLeft, .wrap = false}, kInk, Plaque(kWhite, 0)},
  };
}

}  // namespace platform::gui
