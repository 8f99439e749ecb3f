#pragma once

#include "platform/scene/event.h"
#include "services/vocabulary.h"

namespace platform {
class Light;
}

namespace wex {

/// Makes its object's light waver in strength and reach, and wander about its place.
class FlickeringLight : public platform::Component {
 public:
  using MainLoop = platform::Event<>;

  /// Raised for every step of the flicker, fifty times a second.
  MainLoop mainLoop;
  /// How far it wavers, in tenths of the light's own values.
  float scale = 1;
  /// How fast: the share of the way to its target that it covers in a second.
  float speed = 1;
  bool MakeSourceStationary = false;
  float positionOffset = 1;

  void OnStarted() override;
  void FrameStep() override;

  void IntensityAndRange();
  void Position();

 private:
  Ref<platform::Light> light;
  float intensityOrigin = 0;
  float intensityOffset = 0;
  float intensityDelta = 0;
  float rangeOrigin = 0;
  float rangeOffset = 0;
  float rangeTarget = 0;
  float rangeDelta = 0;
  Vec3 positionOrigin;
  Vec3 positionDelta;
  bool setNewTargets = false;
  float deltaSum = 0;
};

}  // namespace wex
