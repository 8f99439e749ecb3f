#include <utility>

#include "platform/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets.h"

namespace platform {
namespace {

/// Even the quickest tap is seen.
constexpr int kLeastFramesSunk = 5;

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
  if (fingerInPlace && interactable) clicked.Raise();
}

}  // namespace platform
