#include "platform/graphics/compose.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/graphics/draw_order.h"
#include "platform/graphics/software_painter.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/gui_frame.h"

namespace platform {
namespace {

struct CapturePainter {
  std::function<Bitmap(const DrawList&)> paint;
};

/// Takes `view`, which has y upwards, to the whole of the list's output.
Affine ViewToPixels(Rect view, const DrawList& list) {
  const Vec2 scale{static_cast<float>(list.Width()) / view.width,
                   -static_cast<float>(list.Height()) / view.height};
  return Scaling(scale, {-view.x * scale.x, -view.Max().y * scale.y});
}

void Rehearse(const SceneObject& object, const Affine& worldToPixels, DrawList& list) {
  for (const auto& component : object.Components()) {
    if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
      renderer->Draw(list, {worldToPixels * object.ToWorld(), worldToPixels});
    }
  }
  for (const SceneObject* child : object.Children()) Rehearse(*child, worldToPixels, list);
}

}  // namespace

void ComposeFrame(DrawList& list, int width, int height) {
  list.Begin(width, height);
  list.background = Color::Hex(0);
  if (const Ref<Camera> camera = Camera::Main()) {
    frame::PlaceCanvases();
    list.background = camera->background.WithAlpha(1);
    const Affine worldToPixels = ViewToPixels(camera->View(), list);
    for (const auto& [renderer, shift, tint] : DrawOrder(*camera)) {
      renderer->Draw(list,
                     {worldToPixels * shift * renderer->Object().ToWorld(), worldToPixels, tint});
    }
  }
  gui::DrawLastPass(list, ViewToPixels(WholeScreen(), list));
}

std::vector<PlannedPicture> RehearseScene(int width, int height) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  DrawList list(DrawList::Purpose::Rehearsal);
  list.Begin(width, height);
  const Affine worldToPixels = ViewToPixels(camera->View(), list);
  for (const SceneObject* root : DrawnRoots()) Rehearse(*root, worldToPixels, list);

  std::vector<PlannedPicture> pictures;
  std::unordered_map<const Picture*, std::size_t> seen;
  for (const Quad& quad : list.Quads()) {
    if (!quad.picture) continue;
    const auto [found, isNew] = seen.try_emplace(quad.picture, pictures.size());
    if (isNew) {
      pictures.push_back({quad.picture->shared_from_this(), quad.level});
    } else {
      int& finest = pictures[found->second].finestLevel;
      finest = std::min(finest, quad.level);
    }
  }
  return pictures;
}

void SetCapturePainter(std::function<Bitmap(const DrawList&)> paint) {
  PerRun<CapturePainter>().paint = std::move(paint);
}

TexturePtr CaptureScreen() {
  DrawList list;
  ComposeFrame(list, ScreenWidth(), ScreenHeight());
  const auto& paint = PerRun<CapturePainter>().paint;
  return std::make_shared<Texture>(paint ? paint(list) : SoftwarePainter().Paint(list));
}

}  // namespace platform
