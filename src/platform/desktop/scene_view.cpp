#include "platform/desktop/scene_view.h"

#include <utility>

#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/sprite_catalogue.h"
#include "platform/scene/scene_loader.h"

namespace platform {

SceneView::SceneView(Window& window) : window(window), painter(window.SdlRenderer()) {
  SceneLoaded().Subscribe(this, [this](const std::string&) {
    sceneFrame = FrameCount();
    detail.reset();
  });
  SetCapturePainter([this](const DrawList& screen) { return painter.Capture(screen); });
}

SceneView::~SceneView() { SetCapturePainter({}); }

void SceneView::Draw() {
  if (!window.Visible()) return;
  const SDL_Rect viewport = window.Viewport();
  const Detail needed = 3 * viewport.h <= 2 * ScreenHeight() ? Detail::TwoThirds : Detail::Full;
  if (std::exchange(detail, needed) != needed) ExpectScene(viewport);
  ComposeFrame(list, viewport.w, viewport.h);
  painter.Paint(list, viewport);
  SDL_RenderPresent(window.SdlRenderer());
}

void SceneView::ExpectScene(const SDL_Rect& viewport) {
  std::vector<PicturePtr> pictures = RehearseScene(viewport.w, viewport.h);
  // A large picture that is merely held, such as another level's background, is left on the disk.
  for (PicturePtr& picture : PicturesInDemand(sceneFrame)) {
    if (!picture->Large()) pictures.push_back(std::move(picture));
  }
  painter.Expect(pictures, *detail);
}

}  // namespace platform
