/*
 * Places sprites and lights in the world, orders them by named layers and hands them to the draw
 * list. Layers are kept as a list of names for the run, and an object stores its distance from
 * "Default" in that list. What is drawn fills the same local rectangle that gives the bounds.
 */
#include "platform/graphics/renderer.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

struct SortingLayers {
  std::vector<std::string> names{"Default"};

  int IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Failure("There is no sorting layer " + std::string(name));
    return static_cast<int>(found - names.begin());
  }
};

struct Glow {
  static constexpr int kRadius = 64;
  /// How much a light of intensity 1 adds at its middle.
  static constexpr float kStrength = 0.5f;

  PicturePtr picture = ShapePicture(2 * kRadius, [](Vec2 point) {
    const float nearness = Clamp01(1 - Distance(point, Vec2{kRadius, kRadius}) / kRadius);
    // A smooth step that is level at both the rim and the middle, so neither shows an edge.
    // Halfway out it gives 0.25 * 2 = 0.5.
    return nearness * nearness * (3 - 2 * nearness);
  });
};

}  // namespace

void SetSortingLayers(std::vector<std::string> names) {
  SortingLayers layers{std::move(names)};
  // Called for its exception: a list without "Default" is refused before it replaces the present
  // one.
  layers.IndexOf("Default");
  PerRun<SortingLayers>() = std::move(layers);
}

const std::string& Sorted::SortingLayer() const {
  const auto& layers = PerRun<SortingLayers>();
  return layers.names.at(layers.IndexOf("Default") + depth);
}

void Sorted::SetSortingLayer(std::string_view name) {
  const auto& layers = PerRun<SortingLayers>();
  // With the layers "Back", "Default" and "Front", "Back" gives -1 and "Front" 1. A later change
  // of the list can thus change which name a depth stands for.
  depth = layers.IndexOf(name) - layers.IndexOf("Default");
}

void Sorted::SetSorting(std::string_view layerName, int order) {
  SetSortingLayer(layerName);
  sortingOrder = order;
}

Rect Renderer::Bounds() const { return Object().ToWorld().Bounds(LocalBounds()); }

Affine PictureRenderer::Flip(Vec2 centre) const {
  // Mirrors about `centre`: x becomes 2 * centre.x - x, so with a centre of 3, 1 goes to 5.
  return Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f},
                 {flipX ? 2 * centre.x : 0, flipY ? 2 * centre.y : 0});
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 pivot = sprite->Pivot();
  const Vec2 extent = size == Vec2{} ? sprite->Bounds().Size() : size;
  // Flipping mirrors the rectangle about the pivot: a width of 4 with pivot 0.25 starts at -1, or
  // at -3 when flipped. Draw then mirrors the picture within it.
  return {-(flipX ? 1 - pivot.x : pivot.x) * extent.x, -(flipY ? 1 - pivot.y : pivot.y) * extent.y,
          extent.x, extent.y};
}

void SpriteRenderer::Draw(DrawList& list, const Placement& placement) const {
  if (!sprite) return;
  const Rect rect = LocalBounds();
  list.AddStretched(*sprite->SourceTexture()->Shown(), sprite->Area(),
                    placement.toPixels * Flip(rect.Centre()), rect, color * placement.tint,
                    {.unitsPerTexel = 1 / sprite->PixelsPerUnit()});
}

Rect Light::LocalBounds() const { return Rect::Around({}, {2 * range, 2 * range}); }

void Light::Draw(DrawList& list, const Placement& placement) const {
  Color light = color * placement.tint;
  light.a *= intensity * Glow::kStrength;
  // In premultiplied blending a texel with alpha 0 hides nothing, so the light is purely added to
  // what lies below. Alpha has already dimmed the colour by then: white at intensity 1 adds about
  // half of full brightness in the middle.
  const Texel withoutAlpha = ToPremultiplied(light) & 0xffffff;
  const Picture& glow = *PerRun<Glow>().picture;
  list.Add(glow, glow.Whole(), placement.toPixels, LocalBounds(), withoutAlpha);
}

}  // namespace platform
