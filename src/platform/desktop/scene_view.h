#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "platform/desktop/shown_frame.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_painter.h"
#include "platform/heap/heap.h"
#include "platform/scene/ref.h"

namespace platform {

/// Shows the running game in the window, and gets each new scene's pictures ready. It must be made
/// after the engine, and go before it.
class SceneView : public Tracked {
 public:
  explicit SceneView(Window& window);
  ~SceneView() override;

  /// Whether it has shown a new picture. That of a new scene waits a little for the pictures that
  /// it shows, while the window keeps the last of the old. A frame that would show what the window
  /// shows already is not painted again.
  bool Draw();

 private:
  /// How far a new scene has come while the window keeps the last picture of the old one. Each
  /// step has a frame of its own, for one frame that held them all would be a long one.
  enum class Arrival {
    Built,      ///< in the frame that has just ended
    Settled,    ///< a frame ago; it is rehearsed next
    Rehearsed,  ///< its pictures are planned; they are asked for next, and taken in after
  };

  /// Notes the window's events that can take from it what it showed.
  static int Watch(void* self, SDL_Event* event);
  /// The scene's pictures, each with the finest level that it may be drawn at.
  std::vector<PlannedPicture> PlanScene(const SDL_Rect& viewport) const;

  Window& window;
  WindowPainter painter;
  DrawList list;
  ShownFrame shown;
  /// Whether the window may have lost what it showed, as when it has been covered or resized.
  std::atomic<bool> stale = false;
  std::int64_t sceneFrame = 0;  ///< in which the present scene came
  /// What the scene's pictures were made ready in; none when it has not been drawn yet.
  std::optional<Detail> detail;
  bool shownAny = false;
  /// Of a new scene that is not the first; none once its pictures have been asked for.
  std::optional<Arrival> arrival;
  /// Of the scene in its rehearsal, and the size of the window that it was rehearsed for.
  std::vector<PlannedPicture> rehearsal;
  SDL_Rect rehearsedFor{};
  /// Since when the new scene's first picture has waited.
  std::optional<std::chrono::steady_clock::time_point> waitingSince;
  /// Whether the last frame meanwhile found all that the new scene shows first.
  bool allIn = false;
  /// Where the camera was headed when the pictures in sight were last looked for.
  std::optional<Vec2> heading;
  /// Where the camera was then.
  std::optional<Vec2> lookedFrom;
  FreeRoomAfterFrames freeRoom;
};

}  // namespace platform
