/*
 * Fades an object's whole sorting group while a figure stands behind it. Each frame moves the
 * opacity one step towards what the last search found, and the search is repeated about every 0.2
 * seconds. A full fade from 1 to 0.62 takes about 0.15 seconds.
 */
#include "scenes/world/see_through.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace wex {
namespace {

constexpr float kSecondsBetweenLooks = 0.2f;
constexpr float kPaleOpacity = 0.62f;
constexpr float kOpacityPerSecond = 2.5f;

}  // namespace

void SeeThrough::FrameStep() {
  nextLook -= platform::FrameTime();
  if (nextLook <= 0) {
    nextLook = kSecondsBetweenLooks;
    hiding = HidesSomeone();
  }
  float& opacity = Object().Get<platform::SortingGroup>()->tint.a;
  const float step = kOpacityPerSecond * platform::FrameTime();
  opacity = std::clamp(opacity + (hiding ? -step : step), kPaleOpacity, 1.0f);
}

bool SeeThrough::HidesSomeone() const {
  if (!Object().Get<platform::Collider>()->Enabled()) return false;
  const Vec2 own = Object().Position().Xy();
  const float scale = Object().WorldScale().y;
  // For a tree at {5, 3} with scale 1, a cover centred on {0, 2.4} and sized 2.8 by 2.4 spans x
  // 3.6 to 6.4 and y 4.2 to 6.6.
  const Rect area = Rect::Around(own + cover.Centre() * scale, cover.Size() * scale);
  const auto figures =
      platform::OverlapRect(area, platform::MaskOf("Enemies") | platform::MaskOf("Player"));
  // A higher y is further back, so a figure in front does not count, nor one that only brushes the
  // area with its edge.
  return std::ranges::any_of(figures, [&](const Ref<platform::Collider>& figure) {
    return figure->Object().Position().y > own.y && area.Contains(figure->Bounds().Centre());
  });
}

}  // namespace wex
