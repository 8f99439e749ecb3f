#pragma once

#include <chrono>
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

  /// Whether it has shown a new picture. That of a new scene waits a little for the pictures that
  /// it shows, while the window keeps the last of the old.
  bool Draw();

 private:
  void ExpectScene(const SDL_Rect& viewport);
  /// Now and then, hands the room that the heap holds free back to the system.
  void GiveBackFreeRoom();
  /// The scene's pictures, each with the finest level that it may be drawn at.
  std::vector<PlannedPicture> PlanScene(const SDL_Rect& viewport) const;

  Window& window;
  WindowPainter painter;
  DrawList list;
  std::int64_t sceneFrame = 0;  ///< in which the present scene came
  /// What the scene's pictures were made ready in; none when it has not been drawn yet.
  std::optional<Detail> detail;
  bool shownAny = false;
  /// Since when the new scene's first picture has waited.
  std::optional<std::chrono::steady_clock::time_point> waitingSince;
  /// Where the camera was headed when the pictures in sight were last looked for.
  std::optional<Vec2> heading;
  std::chrono::steady_clock::time_point lastTrimmed = std::chrono::steady_clock::now();
};

}  // namespace platform
