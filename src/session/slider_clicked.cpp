/*
 * Sends a tap on the track to the knob's `SliderDrag`, which moves there and keeps the value. A
 * tap within the knob's own bounds changes nothing, so merely touching the knob does not make it
 * jump.
 */
#include "session/slider_clicked.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "session/slider_drag.h"

namespace wex {

void sliderClicked::OnPressed() {
  if (!slider) return;
  const Vec2 pointer = platform::Camera::Main()->ScreenToWorld(platform::PointerPosition());
  const auto knob = slider->Get<platform::Renderer>();
  if (knob && knob->Bounds().Contains(pointer)) {
    platform::Log("point is inside collider");
  } else {
    slider->Get<SliderDrag>()->Repositioned();
  }
}

void sliderClicked::OnReleased() {
  if (slider) platform::Log("sliderClicked::OnMouseUp, slider: " + slider->Name());
}

}  // namespace wex
