/*
 * Turns pointer positions into a share of the track and back into a knob position. Dragging moves
 * `shownValue` and raises the event, while `currentValue` follows only on release; a tap on the
 * track does both at once. Values set from code raise no event and place the knob after a delay.
 */
#include "session/slider_drag.h"

#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/log.h"

namespace wex {
namespace {

/// Long enough for a dialog that has just opened to have started its sliders.
constexpr float kPlacingDelay = 0.25f;

}  // namespace

void SliderDrag::OnShown() { StartRoutine(PlaceKnobSoon()); }

void SliderDrag::OnStarted() {
  const auto along = [this](Vec3 position) { return horizontal ? position.x : position.y; };
  const float parent = Object().Parent() ? along(Object().Parent()->Position()) : 0;
  // The length is taken before `miniumPos` changes. Under a parent at 10, ends of -2 and 2 become
  // 8 and 12.
  const float length = maximumPos - miniumPos;
  miniumPos = parent == 0 ? along(Object().Position()) : parent + miniumPos;
  maximumPos = miniumPos + length;
  if (currentValue > 0) ShowValue(currentValue);
}

void SliderDrag::OnPressed() { platform::Log("SliderDrag::OnMouseDown"); }

void SliderDrag::OnDragged() {
  platform::Log("SliderDrag::Dragging");
  dragging = true;
  FollowPointer();
}

void SliderDrag::OnReleased() {
  platform::Log("SliderDrag::OnMouseUp");
  if (dragging) currentValue = shownValue;
  dragging = false;
}

void SliderDrag::Repositioned() {
  FollowPointer();
  currentValue = shownValue;
}

void SliderDrag::SetCurrentValue(float value) {
  currentValue = value;
  StartRoutine(PlaceKnobSoon());
}

void SliderDrag::FollowPointer() {
  const Vec2 pointer = platform::Camera::Main()->ScreenToWorld(platform::PointerPosition());
  const float length = maximumPos - miniumPos;
  // Between 8 and 12, a pointer at 9 gives 0.25, which is reported as 50 when `maximumValue` is
  // 200. Pointers beyond the ends are clamped in `ShowValue`, so the event stays in range.
  ShowValue(length == 0 ? 0 : ((horizontal ? pointer.x : pointer.y) - miniumPos) / length);
  sliderDragged.Raise(maximumValue * shownValue);
}

platform::Routine SliderDrag::PlaceKnobSoon() {
  co_await platform::Seconds{kPlacingDelay};
  // A drag may have begun during the wait, and the knob must not be pulled from under the pointer.
  if (!dragging) ShowValue(currentValue);
}

void SliderDrag::ShowValue(float value) {
  shownValue = platform::Clamp01(value);
  Vec3 position = Object().Position();
  (horizontal ? position.x : position.y) = platform::Lerp(miniumPos, maximumPos, shownValue);
  // Counted from the slider, so that the knob of a hidden one stays hidden.
  position.z = (Object().Parent() ? Object().Parent()->Position().z : 0) + 1;
  Object().SetPosition(position);
}

}  // namespace wex
