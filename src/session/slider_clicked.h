#pragma once

#include "services/vocabulary.h"

namespace wex {

/// The track of a slider: a tap on it brings the knob there. Its renderer takes the pointer.
class sliderClicked : public platform::Component {
 public:
  /// The knob, which carries the `SliderDrag`.
  Ref<SceneObject> slider;

  void OnPressed() override;
  void OnReleased() override;
};

}  // namespace wex
