#pragma once

#include "platform/scene/event.h"
#include "services/vocabulary.h"

namespace wex {

/// The knob of a slider. Its parent is the slider, and its renderer takes the pointer.
class SliderDrag : public platform::Component {
 public:
  using OnSliderDragged = platform::Event<float>;

  bool horizontal = true;
  /// What is reported at the far end.
  float maximumValue = 1;
  /// The ends of the track in world units: from the parent at first, and in the world once it has
  /// started. Under a parent that stands at 0, the track starts where the knob is.
  float miniumPos = 0;
  float maximumPos = 1;
  /// Raised on every move.
  OnSliderDragged sliderDragged;

  /// From 0 to 1.
  float CurrentValue() const { return currentValue; }
  /// The knob follows a moment later.
  void SetCurrentValue(float value);
  /// Moves the knob to the pointer, reports that and keeps the value.
  void Repositioned();

  void OnShown() override;
  void OnStarted() override;
  void OnPressed() override;
  void OnDragged() override;
  void OnReleased() override;

 private:
  void FollowPointer();
  void ShowValue(float value);
  platform::Routine PlaceKnobSoon();

  float currentValue = 0;
  /// Where the knob is, which during a drag runs ahead of `currentValue`.
  float shownValue = 0;
  bool dragging = false;
};

}  // namespace wex
