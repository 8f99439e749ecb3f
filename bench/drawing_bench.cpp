#include <cstdlib>

#include "platform/desktop/folders.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_painter.h"
#include "platform/engine.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/draw_order.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "report.h"

namespace wex::bench {
namespace {

using namespace platform;

constexpr int kFigures = 250;
constexpr float kCameraSize = 15;

struct Limb {
  const char* sprite;
  Vec2 position;
  float swing;
};
constexpr Limb kLimbs[] = {
    {"Leg", {-0.2f, 0.5f}, 25},        {"LegSide", {0.2f, 0.5f}, 25}, {"Arm", {-0.4f, 1.1f}, 40},
    {"BodyFront", {0, 0.5f}, 0},       {"BodySide", {0, 0.6f}, 0},    {"HeadFront", {0, 1.1f}, 8},
    {"ArmReaching", {0.4f, 1.1f}, 40},
};

SpritePtr SpriteOf(const Limb& limb) {
  return LoadSprite(std::string("Sprites/Figures/Small/Zombie0/") + limb.sprite);
}

/// Gives the figures.
std::vector<SceneObject*> BuildCrowd(const SpritePtr& background) {
  CreateObject("Camera", {0, 0, -10}).Add<Camera>(kCameraSize);
  auto& ground = CreateObject("Ground").Add<SpriteRenderer>(background);
  ground.size = Camera::Main()->View().Size();
  ground.sortingOrder = -1;
  std::vector<SceneObject*> figures;
  for (int i = 0; i < kFigures; ++i) {
    SceneObject& figure = CreateObject("Figure", {RandomFloat(-25, 25), RandomFloat(-14, 11)});
    figure.SetLocalScale(1.2f).Add<SortingGroup>();
    for (const Limb& limb : kLimbs) {
      figure.AddChild(limb.sprite, limb.position)
          .SetLocalRotation(RandomFloat(-limb.swing, limb.swing))
          .Add<SpriteRenderer>(SpriteOf(limb));
    }
    figures.push_back(&figure);
  }
  return figures;
}

/// The same sprites at their easiest: placed and sorted beforehand, and all on one sheet.
class PlainDrawing {
 public:
  PlainDrawing(const Window& window, const Sprite& background)
      : renderer(window.SdlRenderer()), ground(TextureOf(background.SourceTexture()->Pixels())) {
    Bitmap all(1024, 256);
    std::map<const Sprite*, SDL_Rect> areas;
    int left = 0;
    for (const Limb& limb : kLimbs) {
      const Bitmap& pixels = SpriteOf(limb)->SourceTexture()->Pixels();
      for (int y = 0; y < pixels.height; ++y) {
        std::copy_n(pixels.Row(y), pixels.width, all.Row(y) + left);
      }
      areas[SpriteOf(limb).get()] = {left, 0, pixels.width, pixels.height};
      left += pixels.width + 1;
    }
    sheet = TextureOf(all);
    SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);

    const float pixelsPerUnit = static_cast<float>(window.Viewport().h) / (2 * kCameraSize);
    const Rect view = Camera::Main()->View();
    for (const Drawn& drawn : DrawOrder(*Camera::Main())) {
      const auto& limb = static_cast<const SpriteRenderer&>(*drawn.renderer);
      if (limb.sprite.get() == &background) continue;
      const Vec2 middle = limb.Bounds().Centre();
      const Rect place =
          Rect::Around(Vec2{middle.x - view.x, view.Max().y - middle.y} * pixelsPerUnit,
                       limb.LocalBounds().Size() * limb.Object().WorldScale().x * pixelsPerUnit);
      copies.push_back({areas.at(limb.sprite.get()),
                        {place.x, place.y, place.width, place.height},
                        -limb.Object().Rotation()});
    }
  }

  void Draw() const {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, ground.get(), nullptr, nullptr);
    for (const Copy& copy : copies) {
      SDL_RenderCopyExF(renderer, sheet.get(), &copy.from, &copy.to, copy.degrees, nullptr,
                        SDL_FLIP_NONE);
    }
  }

 private:
  struct Copy {
    SDL_Rect from;
    SDL_FRect to;
    float degrees;
  };

  SdlTexture TextureOf(const Bitmap& bitmap) const {
    SdlTexture texture =
        MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.texels.data(), PitchOf(bitmap));
    return texture;
  }

  SDL_Renderer* renderer;
  SdlTexture ground;
  SdlTexture sheet;
  std::vector<Copy> copies;
};

/// Reading a pixel waits for the driver, and unlike presenting it does not wait for the display.
void Finish(const Window& window) {
  const SDL_Rect one{0, 0, 1, 1};
  Texel texel = 0;
  SDL_RenderReadPixels(window.SdlRenderer(), &one, kTexelFormat, &texel, sizeof texel);
}

void MeasureDrawing() {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const Window window("WeX benchmark");
  const Engine engine({.resourceFolder = FindResourceFolder("wex")});
  const SpritePtr background = LoadSprite("Sprites/Title/Dusk");
  const std::vector<SceneObject*> figures = BuildCrowd(background);

  const PlainDrawing plain(window, *background);
  const double baseline = Milliseconds([&] {
    plain.Draw();
    Finish(window);
  });

  WindowPainter painter(window.SdlRenderer());
  painter.Expect({}, Detail::TwoThirds);
  DrawList list;
  float step = 0.01f;
  const auto drawFrame = [&] {
    step = -step;
    for (SceneObject* figure : figures) figure->SetPosition(figure->Position() + Vec3{step, 0});
    const SDL_Rect viewport = window.Viewport();
    ComposeFrame(list, viewport.w, viewport.h);
    painter.Paint(list, viewport);
    Finish(window);
  };
  drawFrame();
  Report({"Drawing 250 figures of seven sprites", Milliseconds(drawFrame), "plain SDL", baseline,
          "ms", 1.5});
}

const bool kAdded = Add("drawing", [] { Guarded(MeasureDrawing); });

}  // namespace
}  // namespace wex::bench
