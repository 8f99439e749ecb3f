/*
 * Works out which part of the world the player may occupy, and offers helpers for sizes, text and
 * angles. CalculateScreenExtents joins the camera's view, half the player's size and the bars of
 * the game into three rectangles in `screen`, and sets BordersVisible. GetScreenExtent hands out
 * the stored result and measures again only on request. GetVirtualMatrix reads `screen.scale`,
 * which OnCreated fills; the other helpers use none of this state.
 */
#include <algorithm>
#include <cmath>

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"

namespace wex {
namespace {

using platform::Camera;
using platform::SpriteRenderer;

// How far the inflated extent reaches beyond the plain one.
constexpr float kInflatedSideways = 2.6f;
constexpr float kInflatedDown = 0.5f;

// The collider goes before any picture. Failing that, the first active child with a sprite
// renderer counts.
std::optional<Vec2> MeasurePlayer(const SceneObject& player) {
  if (const auto box = player.Get<platform::BoxCollider>()) return box->Bounds().Size();
  for (const SceneObject* child : player.Children()) {
    if (const auto picture = child->Get<SpriteRenderer>(); picture && child->Active()) {
      return picture->Bounds().Size();
    }
  }
  return std::nullopt;
}

/// What a bar across the top or the bottom of the game covers.
std::optional<Rect> AreaOfBar(std::string_view name) {
  const auto bar = platform::Find(name);
  const auto picture = bar ? bar->Get<SpriteRenderer>() : nullptr;
  if (!picture) return std::nullopt;
  return Rect::Around(bar->Position().Xy(), picture->Bounds().Size());
}

std::vector<platform::GlyphMetrics> GlyphsOf(std::string_view text, const platform::FontPtr& font,
                                             int size) {
  std::vector<platform::GlyphMetrics> glyphs;
  if (!font) return glyphs;
  // Goes by decoded characters, not bytes, so an umlaut is measured as one glyph.
  for (const char32_t character : platform::DecodeUtf8(text))
    glyphs.push_back(platform::MeasureGlyph(*font, character, size));
  return glyphs;
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void DontDestroy::CalculateScreenExtents() {
  const auto player =
      platform::Find(UserSettings::WearsHalloweenCostume() ? "TobinHalloween" : "Tobin");
  const auto camera = Camera::Main();
  // The extents of the last successful run stay in place; only the flag is cleared.
  if (!player || !camera) {
    BordersVisible = false;
    return;
  }
  // A player that cannot be measured keeps the half size found earlier.
  if (const auto size = MeasurePlayer(*player)) screen.halfPlayer = *size / 2;

  const Vec2 half = screen.halfPlayer;
  const float viewTop = camera->ScreenToWorld(platform::ScreenSize()).y;
  // Left and right, and at first top and bottom, are mirrored about zero, which takes the camera
  // to stand at the world's origin.
  const float right = camera->orthographicSize * camera->Aspect() - half.x;
  float top = viewTop - half.y;
  float bottom = -top;

  const std::string scene = platform::ActiveSceneName();
  if (scene != "Game Scene" && scene != "Final Scene") {
    BordersVisible = false;
  } else if (const auto topBar = AreaOfBar("InGameBarTop")) {
    // The bar counts only if its lower edge is inside the view. With a view top of 5, a bar from 4
    // to 5 and half a player of 0.5, `top` drops from 4.5 to 3.5.
    if (topBar->y < viewTop) {
      top = topBar->y - half.y;
      BordersVisible = true;
    }
    const auto bottomBar = AreaOfBar("InGameBarBottom");
    if (bottomBar && bottomBar->Max().y > -viewTop) bottom = bottomBar->Max().y + half.y;
  }

  // `extent` holds four edges, left, top, right and bottom, whereas the two below hold a corner
  // and a size. Those two take their height from `bottom` alone: at -4.5, `containment` is 9 high
  // and `inflated` starts at -5 and is 14.2 high.
  screen.extent = {-right, top, right, bottom};
  screen.containment = {-right, bottom, 2 * right, -2 * bottom};
  screen.inflated = {-right - kInflatedSideways, bottom - kInflatedDown,
                     2 * (right + kInflatedSideways), 2 * (kInflatedSideways - bottom)};
}

Rect DontDestroy::GetScreenExtent(bool recalculate) {
  if (recalculate) CalculateScreenExtents();
  return screen.extent;
}

DontDestroy::Matrix DontDestroy::GetVirtualMatrix() const {
  return {{{screen.scale.x, 0, 0, 0}, {0, screen.scale.y, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

// A zero `size` stands for the sprite's own area; an object without a picture gives zeros. For 256
// pixels at 100 per unit, scale 1, orthographic size 5 and a screen 1920 wide: 2.56 / 2 / 5 =
// 0.256, times 1920, halved, is 245.76. Aspect times screen height equals the width when the
// camera fills the screen, so squares stay square. A main camera is required.
Vec3 DontDestroy::CalculatePixelSizes(Ref<SceneObject> object, Vec2 size) {
  const auto picture = object ? object->Get<SpriteRenderer>() : nullptr;
  if (!picture || !picture->sprite) return {};
  const Vec2 units =
      (size == Vec2{} ? picture->sprite->Area().Size() : size) / picture->sprite->PixelsPerUnit();
  const Vec3 scale = object->WorldScale();
  const auto camera = Camera::Main();
  const Vec2 shareOfView =
      Vec2{units.x * scale.x, units.y * scale.y} / 2 / camera->orthographicSize;
  return Vec2{shareOfView.x * platform::ScreenSize().x,
              shareOfView.y * camera->Aspect() * platform::ScreenSize().y} /
         2;
}

int DontDestroy::CalculateHeightOfText(std::string_view text, const platform::FontPtr& font,
                                       int size) {
  float height = 0;
  for (const auto& glyph : GlyphsOf(text, font, size)) height = std::max(height, glyph.height);
  return static_cast<int>(std::lround(height));
}

int DontDestroy::CalculateLengthOfText(std::string_view text, const platform::FontPtr& font,
                                       int size) {
  float length = 0;
  for (const auto& glyph : GlyphsOf(text, font, size)) length += glyph.advance;
  // Rounds once, after the sum: three advances of 10.4 give 31, where rounding each would give 30.
  return static_cast<int>(std::lround(length));
}

// Negative when `b` and `n` lie on opposite sides of `a`. With a = (1, 0), b = (0, 1) and n = (0,
// -1) the cross products are 1 and -1, so the angle is -90 degrees. If either is parallel to `a`,
// the sign stays positive.
float DontDestroy::SignedAngleBetween(Vec2 a, Vec2 b, Vec2 n) {
  const float angle = platform::AngleBetween(a, b);
  return Cross(a, b).z * Cross(a, n).z < 0 ? -angle : angle;
}

bool DontDestroy::LineLineIntersection(Vec3& intersection, Vec3 point1, Vec3 direction1,
                                       Vec3 point2, Vec3 direction2) {
  constexpr float kPlaneTolerance = 0.00001f;
  intersection = {};
  const Vec3 between = point2 - point1;
  const Vec3 normal = Cross(direction1, direction2);
  // The first test rejects lines that pass each other in space, the second parallel ones, whose
  // zero normal would otherwise be a divisor below.
  if (std::abs(Dot(between, normal)) >= kPlaneTolerance || Dot(normal, normal) == 0) return false;
  const float share = Dot(Cross(between, direction2), normal) / Dot(normal, normal);
  // Only the first line is bounded, to the stretch from `point1` to `point1 + direction1`; the
  // second counts at any length. From (0, 0, 0) along (4, 0, 0), a line through (1, -1, 0) along
  // (0, 1, 0) gives 4 / 16 = 0.25 and the point (1, 0, 0).
  if (share < 0 || share > 1) return false;
  intersection = point1 + direction1 * share;
  return true;
}

Vec3 DontDestroy::LineLineIntersection(Vec2 current, Vec2 target, int screenWidth,
                                       int screenHeight) {
  // Starts at the middle and is held within the screen. For a length of 1920, a share of 0.25
  // gives 1440, and 0.5 or more already gives the edge at 1920.
  const auto along = [](int length, float share) {
    const int middle = length / 2;
    const auto whole = static_cast<float>(length);
    return std::max(0.0f, std::min(static_cast<float>(middle) + whole * share, whole));
  };
  const Vec2 way = (target - current).Normalized();
  const float angle = std::atan2(way.y, way.x);
  return Camera::Main()->ScreenToWorld(
      {along(screenWidth, std::cos(angle)), along(screenHeight, std::sin(angle))});
}

}  // namespace wex
