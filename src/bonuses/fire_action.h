#pragma once

#include "bonuses/scatter_action.h"

namespace wex {

/// The flames of the fire bonus. The item deals the damage, about when they begin to fade.
class FireAction : public ScatterAction {
 public:
  using TypeOfFireState = Phase;

  float fireSpreadRadius = 3;
  Template fireObject;

  void FrameStep() override {
    if (Scatter(fireObject, fireSpreadRadius)) StartRoutine(FireFading(kFadeSeconds));
  }
  platform::Routine FireFading(float duration) { return Fading(duration); }
};

}  // namespace wex
