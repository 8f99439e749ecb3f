/*
 * Times a full redraw of a besieged level beside a bare SDL redraw of the same sprites, and lets
 * the game take at most 1.5 times as long. DrawSiege opens and sizes a window, plays the siege in,
 * then has PlainDrawing copy the sprites' places and pixels. No play runs after that, so both
 * sides draw one frozen scene. Each side ends by waiting for the renderer, so the timings include
 * the drawing itself and not just the queuing of it.
 */
#include <algorithm>
#include <chrono>
#include <map>

#include "platform/desktop/shelf_packer.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_painter.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/draw_order.h"
#include "platform/graphics/sprite.h"
#include "report.h"
#include "stage.h"

namespace wex::bench {
namespace {

using namespace platform;
using namespace std::chrono_literals;

/// The scene's sprites at their easiest: placed and sorted beforehand, the small ones on one sheet,
/// and without its texts, widgets and particles.
class PlainDrawing {
 public:
  // Places are worked out here once and not refreshed, so the window must have its final size and
  // the stage its horde before this runs.
  explicit PlainDrawing(const Window& window) : renderer(window.SdlRenderer()) {
    sheet = NewTexture(kSheetSide, kSheetSide);
    const Rect view = Camera::Main()->View();
    const float pixelsPerUnit = static_cast<float>(window.Viewport().h) / view.height;
    for (const Drawn& drawn : DrawOrder(*Camera::Main())) {
      const auto* each = dynamic_cast<const SpriteRenderer*>(drawn.renderer);
      // Other kinds of renderer fail the cast and drop out, as do sprites that are fully
      // transparent or out of view.
      if (!each || !each->sprite || each->color.a == 0 || !each->Bounds().Overlaps(view)) continue;
      const Affine& toWorld = each->Object().ToWorld();
      const Vec2 middle = each->Bounds().Centre();
      // The size comes from the local bounds, because the world bounds of a turned sprite are
      // those of its upright box and would be too large. SDL does the turning later.
      const Vec2 size{each->LocalBounds().width * toWorld.xAxis.Length(),
                      each->LocalBounds().height * toWorld.yAxis.Length()};
      // World y grows upwards and screen y downwards, hence the subtraction from the top. With a
      // view 10 units high in 720 pixels, a unit is 72 pixels, and a centre 2 units below the top
      // lands at y = 144.
      const Rect place = Rect::Around(
          Vec2{middle.x - view.x, view.Max().y - middle.y} * pixelsPerUnit, size * pixelsPerUnit);
      copies.push_back({SourceOf(*each->sprite),
                        {place.x, place.y, place.width, place.height},
                        -each->Object().Rotation()});
    }
    // Needs at least one sprite in view, since front() of an empty vector is undefined.
    SDL_SetTextureBlendMode(copies.front().from.texture, SDL_BLENDMODE_NONE);
  }

  void Draw() const {
    SDL_RenderClear(renderer);
    for (const auto& [from, to, degrees] : copies) {
      // A null centre turns the copy about the middle of its target, which is the point it was
      // placed by.
      SDL_RenderCopyExF(renderer, from.texture, &from.area, &to, degrees, nullptr, SDL_FLIP_NONE);
    }
  }

 private:
  static constexpr int kSheetSide = 2048;
  static constexpr int kLongestSideOnSheet = 320;

  struct Source {
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};
  };
  struct Copy {
    Source from;
    SDL_FRect to;
    float degrees;
  };

  SDL_Texture* NewTexture(int width, int height) {
    // The vector owns the textures. The raw pointers kept elsewhere point at the textures and not
    // at its elements, so they outlast its growth.
    textures.push_back(MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureBlendMode(textures.back().get(), SDL_BLENDMODE_BLEND);
    return textures.back().get();
  }

  Source SourceOf(const Sprite& sprite) {
    // A null texture marks a sprite met for the first time. Later copies of it reuse the entry, so
    // its pixels are uploaded once however many zombies show it.
    Source& source = sources[&sprite];
    if (source.texture) return source;
    const TexturePtr picture = sprite.SourceTexture();
    const Bitmap& pixels = picture->Pixels();
    const bool small = std::max(pixels.width, pixels.height) <= kLongestSideOnSheet;
    // A 320 by 200 picture goes on the sheet while the packer finds a spot. One of 321 by 10, or
    // one that no longer fits, gets a texture of its own.
    if (const auto spot = small ? packer.Place(pixels.width, pixels.height) : std::nullopt) {
      source = {sheet, {spot->x, spot->y, pixels.width, pixels.height}};
    } else {
      source = {NewTexture(pixels.width, pixels.height), {0, 0, pixels.width, pixels.height}};
    }
    SDL_UpdateTexture(source.texture, &source.area, pixels.texels.data(), PitchOf(pixels));
    return source;
  }

  SDL_Renderer* renderer;
  std::vector<SdlTexture> textures;
  SDL_Texture* sheet;
  ShelfPacker packer{kSheetSide};
  std::map<const Sprite*, Source> sources;
  std::vector<Copy> copies;
};

/// Milliseconds that one call takes, by the median of a few.
double MedianMilliseconds(const std::function<void()>& work) {
  constexpr int kCalls = 15;
  std::vector<double> times;
  for (int i = 0; i < kCalls; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back((std::chrono::steady_clock::now() - start) / 1.0ms);
  }
  // Only the middle element has to be in its sorted place: index 7 of 15, with seven times on
  // either side.
  std::ranges::nth_element(times, times.begin() + kCalls / 2);
  return times[kCalls / 2];
}

void DrawSiege(int width, int height) {
  Window window("WeX benchmark");
  Resize(window, width, height);
  Stage stage;
  stage.StartSiege(250);

  // Both finish their drawing and present it, as the game does in each frame.
  const auto show = [&] {
    FinishDrawing(window);
    SDL_RenderPresent(window.SdlRenderer());
  };
  const PlainDrawing plain(window);
  WindowPainter painter(window.SdlRenderer());
  // Whole-number form of "at most two thirds of the screen's height": a height of 720 takes the
  // smaller detail once ScreenHeight() is 1080 or more.
  painter.Expect({}, 3 * height <= 2 * ScreenHeight() ? Detail::TwoThirds : Detail::Full);
  DrawList list;
  const auto drawFrame = [&] {
    const SDL_Rect viewport = window.Viewport();
    ComposeFrame(list, viewport.w, viewport.h);
    painter.Paint(list, viewport);
    show();
  };
  // Untimed, so that work needed only for a first picture stays out of the pairs.
  drawFrame();

  // In turns, so that a busy moment of the machine falls on both alike.
  constexpr int kPairs = 9;
  std::vector<Pair> pairs;
  for (int i = 0; i < kPairs; ++i) {
    const double baseline = MedianMilliseconds([&] {
      plain.Draw();
      show();
    });
    pairs.push_back({MedianMilliseconds(drawFrame), baseline});
  }
  const std::string what = "Drawing a level with 250 zombies, " + std::to_string(width) + " by " +
                           std::to_string(height);
  // The zeros are placeholders that MedianPair overwrites from the pair with the median ratio.
  Report(MedianPair({what, 0, "plain SDL, its sprites alone", 0, "ms", 1.5}, pairs));
}

const bool kAt720 = Add("drawing at 720", [] { DrawSiege(1280, 720); });
const bool kAt1080 = Add("drawing at 1080", [] { DrawSiege(1920, 1080); });

}  // namespace
}  // namespace wex::bench
