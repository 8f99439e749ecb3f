/*
 * Gives drawing tests a screen of 320 by 180 on which world units and pixels coincide, and ways to
 * read back what was drawn. A test places coloured patches or other objects, then asks for the
 * colour at a point or for the bounds of everything drawn. Both answers come from a new capture of
 * the screen, so they reflect the scene at the time of the call.
 */
#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace wex::testing {

inline constexpr platform::Color kRed{1, 0, 0};
inline constexpr platform::Color kGreen{0, 1, 0};
inline constexpr platform::Color kBlue{0, 0, 1};
inline constexpr platform::Color kBlack{0, 0, 0};
inline constexpr platform::Color kWhite{1, 1, 1};

/// An empty scene on a small screen, in which a point of the world is that pixel of the screen.
class Stage : public EngineTest {
 protected:
  static constexpr platform::Vec2 kMiddle{160, 90};

  Stage() {
    config.screenWidth = 320;
    config.screenHeight = 180;
    // The new screen size takes effect with the restart. The layers and the camera come after it,
    // since they belong to the fresh scene. The camera's 90 is half the screen's height, which
    // makes one unit one pixel.
    Restart();
    platform::SetSortingLayers({"Back", "Default", "Front"});
    platform::CreateObject("Camera", {kMiddle, -10}).Add<platform::Camera>(kMiddle.y);
  }

  /// A plain rectangle.
  static platform::Image& Patch(platform::SceneObject& object, platform::Color color,
                                platform::Vec2 size = {40, 40}) {
    object.Add<platform::Widget>(size);
    auto& image = object.Add<platform::Image>();
    image.color = color;
    return image;
  }
  static platform::Image& Patch(platform::Vec3 position, platform::Color color) {
    return Patch(platform::CreateObject("Patch", position), color);
  }

  static platform::Color ColorAt(platform::Vec2 point = kMiddle) {
    return platform::CaptureScreen()->Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  /// The rectangle around all that is not black.
  static platform::Rect InkBounds() {
    const platform::TexturePtr screen = platform::CaptureScreen();
    platform::Vec2 low{1e6f, 1e6f};
    platform::Vec2 high;
    for (int y = 0; y < screen->Height(); ++y) {
      for (int x = 0; x < screen->Width(); ++x) {
        if (screen->Pixel(x, y) == kBlack) continue;
        const platform::Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        // The far edge lies one past the pixel, so a single pixel at (5, 7) gives a rectangle of
        // width and height 1.
        high = {std::max(high.x, pixel.x + 1), std::max(high.y, pixel.y + 1)};
      }
    }
    // Any ink raises high.x to at least 1, so 0 means a black screen. Without this case the
    // starting values of `low` would give a negative size.
    return high.x == 0 ? platform::Rect{}
                       : platform::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

}  // namespace wex::testing

namespace platform {

// GoogleTest finds this by the namespace of its argument, so it must stay in the same one as
// Color.
inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace platform
