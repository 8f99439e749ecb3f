/*
 * Turns touches and arrow keys into a direction and moves the knob to match. Pointer events and
 * the key check in each frame both end in Push, which sets holder, direction and knob together. A
 * finger shuts out the keys until it lifts.
 */
#include "playfield/virtual_joystick.h"

#include "platform/input/input.h"
#include "platform/ui/widgets.h"

namespace wex {

using namespace platform;

namespace {

constexpr float kUsualSize = 160;
/// How far the knob travels, as a share of the stick's size.
constexpr float kKnobTravel = 1.0f / 3;

}  // namespace

void VirtualJoystick::OnStarted() {
  bgImage = Object().Get<Widget>();
  joystickImg = Object().Child(0).Get<Widget>();
  InputDirection = {};
  Object().SetActive(joystickEnabled);
}

void VirtualJoystick::SetEnabled(bool on) {
  joystickEnabled = on;
  Object().SetActive(on);
}

float VirtualJoystick::GetWidth() const { return bgImage ? bgImage->size.x : kUsualSize; }

float VirtualJoystick::GetHeight() const { return bgImage ? bgImage->size.y : kUsualSize; }

Vec3 VirtualJoystick::GetPosition() const { return Object().Position(); }

void VirtualJoystick::FrameStep() {
  // A finger that was lifted while the stick was hidden sent it no word.
  if (holder == Holder::Finger && Touches().empty()) Push({}, Holder::Nobody);
  if (holder == Holder::Finger) return;
  if (ArrowKeys() != Vec2{}) {
    Push(ArrowKeys(), Holder::Keys);
  } else if (holder == Holder::Keys) {
    // Sent once when the keys are let go; after that the holder is Nobody and the stick is left
    // alone.
    Push({}, Holder::Nobody);
  }
}

void VirtualJoystick::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void VirtualJoystick::OnDrag(const PointerEvent& event) {
  if (!bgImage) return;
  const Vec2 local = bgImage->ScreenToLocal(event.position);
  const auto axis = [](float at, float size, float pivot) {
    // With size 160 and pivot 1, -160 gives -1 and 0 gives 1; with pivot 0, 0 gives -1 and 160
    // gives 1.
    return 2 * at / size + (pivot == 1 ? 1 : -1);
  };
  const Vec2 direction{axis(local.x, GetWidth(), bgImage->pivot.x),
                       axis(local.y, GetHeight(), bgImage->pivot.y)};
  Push(direction.Limited(1), Holder::Finger);
}

void VirtualJoystick::OnPointerUp(const PointerEvent& /*event*/) { Push({}, Holder::Nobody); }

void VirtualJoystick::Push(Vec2 direction, Holder by) {
  holder = by;
  InputDirection = direction;
  if (!joystickImg) return;
  // At width 160, a direction of 1 on x moves the knob about 53 units.
  joystickImg->SetAnchoredPosition(Vec2{direction.x * GetWidth(), direction.y * GetHeight()} *
                                   kKnobTravel);
}

}  // namespace wex
