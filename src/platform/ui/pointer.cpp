/*
 * Turns touches into component events. Press looks up what lies under a new finger and records a
 * Hold, and DeliverPointerEvents sends the finger's later phases to that same object, even once
 * the finger has left it. PointerTargetAt does the lookup against the current draw order, and can
 * be asked at other times too.
 */
#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/graphics/draw_order.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/gui_frame.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

/// A finger, and the object that it came down on.
struct Hold {
  int finger = 0;
  Ref<SceneObject> target;
  Vec2 position;
};

struct Holds {
  std::vector<Hold> all;
};

bool TakesPointer(const Renderer& renderer) {
  const SceneObject& object = renderer.Object();
  return renderer.takesPointer || object.Get<Button>() || object.Get<TextField>();
}

bool Covers(const Renderer& renderer, Vec2 worldPoint) {
  const SceneObject& object = renderer.Object();
  // The bounds leave out the draw offset, so the point is moved back by it instead.
  const Vec2 point = worldPoint - object.DrawOffset();
  // The first test also rules out an object that is scaled down to nothing.
  return renderer.Bounds().Contains(point) &&
         renderer.LocalBounds().Contains(object.ToWorld().InversePoint(point));
}

void Tell(Ref<SceneObject> target, void (Component::*plain)(),
          void (Component::*withPosition)(const PointerEvent&), Vec2 position) {
  if (target && plain) target->Notify([&](Component& each) { (each.*plain)(); });
  // The target is tested again because the first round of handlers may have destroyed it.
  if (target && withPosition) {
    target->Notify([&](Component& each) { (each.*withPosition)({position}); });
  }
}

void Press(const Touch& touch, std::vector<Hold>& holds) {
  const Ref<SceneObject> target = PointerTargetAt(touch.position);
  // Other fields lose the focus before the target hears of the press, so their edits end first.
  // Those handlers may destroy objects, hence the tests of `field` here and of `target` below.
  for (const Ref<TextField>& field : FindAllOfType<TextField>()) {
    if (field && &field->Object() != target.Get()) Guarded([&] { field->SetFocused(false); });
  }
  // An object follows one finger at a time.
  if (!target || std::ranges::count(holds, target, &Hold::target) > 0) return;
  holds.push_back({touch.finger, target, touch.position});
  Tell(target, &Component::OnPressed, &Component::OnPointerDown, touch.position);
}

}  // namespace

Ref<SceneObject> PointerTargetAt(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  // The immediate-mode interface is drawn on top, so its controls hide what is below them.
  if (!camera || gui::ControlAt(screenPoint)) return nullptr;
  // The camera may have moved since the canvases were last placed, and the test needs their
  // present bounds.
  frame::PlaceCanvases();
  const Vec2 point = camera->ScreenToWorld(screenPoint);
  const std::vector<Drawn> order = DrawOrder(*camera);
  // Searches backwards, since what is drawn last is on top. Renderers that do not take the pointer
  // let it through.
  const auto topmost = std::find_if(order.rbegin(), order.rend(), [&](const Drawn& drawn) {
    return TakesPointer(*drawn.renderer) && Covers(*drawn.renderer, point);
  });
  return topmost == order.rend() ? nullptr : &topmost->renderer->Object();
}

void frame::DeliverPointerEvents() {
  std::vector<Hold>& holds = PerRun<Holds>().all;
  for (const Touch& touch : Touches()) {
    const auto hold = std::ranges::find(holds, touch.finger, &Hold::finger);
    if (touch.phase == TouchPhase::Began) {
      // A finger that begins again while held has missed its end. The old hold goes without a
      // release event, so that one finger never has two.
      if (hold != holds.end()) holds.erase(hold);
      Press(touch, holds);
      continue;
    }
    if (hold == holds.end()) continue;
    const Ref<SceneObject> target = hold->target;
    const bool moved = std::exchange(hold->position, touch.position) != touch.position;
    const bool ended = touch.phase == TouchPhase::Ended;
    // Copied out above and erased before any handler runs, as `hold` cannot be used after this.
    if (ended) holds.erase(hold);
    // A resting finger still gives OnDragged each time, without OnDrag. A finger that moved as it
    // lifted gives a last drag before its release.
    if (moved || !ended) {
      Tell(target, &Component::OnDragged, moved ? &Component::OnDrag : nullptr, touch.position);
    }
    if (ended) Tell(target, &Component::OnReleased, &Component::OnPointerUp, touch.position);
  }
}

}  // namespace platform
