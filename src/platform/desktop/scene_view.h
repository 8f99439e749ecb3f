#pragma once

#include <optional>

#include "platform/desktop/window.h"
#include "platform/desktop/window_painter.h"
#include "platform/scene/ref.h"

namespace platform {

/// Shows the running game in the window, and gets each new scene's pictures ready. It must be made
/// after the engine, and go before it.
class SceneView : public Tracked {
 public:
  explicit SceneView(Window& window);
  ~SceneView() override;

  void Draw();

 private:
  void ExpectScene(const SDL_Rect& viewport);

  Window& window;
  WindowPainter painter;
  DrawList list;
  /// The frame in which a scene came that has not been drawn yet.
  std::optional<std::int64_t> newSceneFrame;
};

}  // namespace platform
