/*
 * Moves a light's intensity, range and position in small fixed steps towards random targets near
 * their starting values. FrameStep gathers frame time and raises mainLoop, to which OnStarted has
 * subscribed the two methods that do the moving. They share setNewTargets, which the range alone
 * decides.
 */
#include "session/flickering_light.h"

#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/random.h"

namespace wex {
namespace {

constexpr float kStepTime = 0.02f;
constexpr float kTenth = 0.1f;
/// Times `scale`: how near the range must come to its target.
constexpr float kArrivalTolerance = 5;

float UpTo(float offset) { return platform::CosmeticRandom(-offset, offset); }

}  // namespace

void FlickeringLight::OnStarted() {
  light = Object().Get<platform::Light>();
  intensityOrigin = light->intensity;
  rangeOrigin = light->range;
  positionOrigin = Object().Position();
  setNewTargets = true;

  // Turns the public settings into per-step values in place, so this must run only once. With the
  // defaults, scale becomes 0.1, speed 0.02 and positionOffset 0.01.
  scale *= kTenth;
  speed *= kStepTime;
  intensityOffset = light->intensity * scale;
  rangeOffset = light->range * scale;
  positionOffset *= scale * kTenth;

  mainLoop.Subscribe(this, &FlickeringLight::IntensityAndRange);
  if (!MakeSourceStationary) mainLoop.Subscribe(this, &FlickeringLight::Position);
}

void FlickeringLight::FrameStep() {
  // At most one step a frame; time left over is carried to the next.
  if (deltaSum >= kStepTime) {
    mainLoop.Raise();
    deltaSum -= kStepTime;
  }
  deltaSum += platform::FrameTime();
}

void FlickeringLight::IntensityAndRange() {
  if (setNewTargets) {
    // A fixed stride, not recomputed until new targets are drawn.
    intensityDelta = (intensityOrigin + UpTo(intensityOffset) - light->intensity) * speed;
    rangeTarget = rangeOrigin + UpTo(rangeOffset);
    rangeDelta = (rangeTarget - light->range) * speed;
  }
  light->intensity += intensityDelta;
  light->range += rangeDelta;
  // For a range going from 10 to 11 at the default settings, each step adds 0.02, and new targets
  // are due once less than 0.5 remains.
  setNewTargets = fabsf(light->range - rangeTarget) < scale * kArrivalTolerance;
}

void FlickeringLight::Position() {
  if (setNewTargets) {
    const Vec3 way = Vec3{UpTo(1), UpTo(1), UpTo(1)}.Normalized();
    positionDelta = (positionOrigin + way * positionOffset - Object().Position()) * speed;
  }
  Object().SetPosition(Object().Position() + positionDelta);
}

}  // namespace wex
