#include <utility>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

/// Even the quickest tap is seen.
constexpr int kLeastFramesSunk = 5;

struct LastClick {
  std::int64_t frame = -1;
};

/// One click a frame. What it sets off, such as an animation that covers the other buttons, may
/// not show before the frame is over, and a second click would act on a screen that has gone.
bool ClaimClick() { return std::exchange(PerRun<LastClick>().frame, FrameCount()) != FrameCount(); }

}  // namespace

Button& Button::OnClick(std::function<void()> handler) {
  clicked.Subscribe(this, std::move(handler));
  return *this;
}

bool Button::Sunk() const { return (held && fingerInPlace) || FrameCount() < risesAtFrame; }

void Button::OnHidden() {
  held = false;
  risesAtFrame = 0;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  held = interactable;
  fingerInPlace = true;
  if (held) risesAtFrame = FrameCount() + kLeastFramesSunk;
}

void Button::OnDrag(const PointerEvent& event) {
  fingerInPlace = held && PointerTargetAt(event.position).Get() == &Object();
}

void Button::OnPointerUp(const PointerEvent& event) {
  OnDrag(event);
  held = false;
  if (fingerInPlace && interactable && ClaimClick()) clicked.Raise();
}

}  // namespace platform
