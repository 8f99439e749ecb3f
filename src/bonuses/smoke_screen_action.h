#pragma once

#include "bonuses/scatter_action.h"

namespace wex {

/// The clouds of the smoke screen. It keeps a list of who is in it, and does nothing to them.
class SmokeScreenAction : public ScatterAction {
 public:
  using TypeOfSmokeScreenState = Phase;

  float smokeScreenSpreadRadius = 4;
  Template smokeScreenObject;

  void OnStarted() override;
  void FrameStep() override;
  void OnRemoved() override;
  platform::Routine SmokeScreenFading(float duration) { return Fading(duration); }
  /// Where its clouds can be: on the screen, from the upper left, as an entity gives its own.
  Rect GetSmokeScreenRect() const;
};

}  // namespace wex
