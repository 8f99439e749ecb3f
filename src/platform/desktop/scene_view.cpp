#include "platform/desktop/scene_view.h"

#include "platform/clock.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/sprite_catalogue.h"
#include "platform/scene/scene_loader.h"

namespace platform {

SceneView::SceneView(Window& window) : window(window), painter(window.SdlRenderer()) {
  SceneLoaded().Subscribe(this, [this](const std::string&) { newSceneFrame = FrameCount(); });
  SetCapturePainter([this](const DrawList& screen) { return painter.Capture(screen); });
}

SceneView::~SceneView() { SetCapturePainter({}); }

void SceneView::Draw() {
  if (!window.Visible()) return;
  const SDL_Rect viewport = window.Viewport();
  if (newSceneFrame) ExpectScene(viewport);
  ComposeFrame(list, viewport.w, viewport.h);
  painter.Paint(list, viewport);
  SDL_RenderPresent(window.SdlRenderer());
}

void SceneView::ExpectScene(const SDL_Rect& viewport) {
  std::vector<PicturePtr> pictures = RehearseScene(viewport.w, viewport.h);
  // A large picture that is merely held, such as another level's background, is left on the disk.
  for (PicturePtr& picture : PicturesInDemand(*newSceneFrame)) {
    if (!picture->Large()) pictures.push_back(std::move(picture));
  }
  newSceneFrame.reset();
  painter.Expect(pictures);
}

}  // namespace platform
