/*
 * Advances game time by one scaled frame at a time and deals it out in physics steps of fixed
 * length. Each frame adds its time to a store; a step may begin while the store holds a full
 * step's worth, and ending it takes that much out. Every successful begin therefore needs its end,
 * or the store never drains.
 */
#include "platform/clock.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/frame_steps.h"

namespace platform {
namespace {

constexpr double kFrameLength = 1.0 / kFramesPerSecond;
constexpr double kStepLength = 1.0 / kPhysicsStepsPerSecond;
// Six frames of 1/60 s should make exactly five steps of 1/50 s, but the sums are rounded. Without
// the slack, a tiny shortfall would push a step into the next frame.
constexpr double kRoundingSlack = 1e-9;
constexpr Ticks kFixedDate = 1'750'000'000 * kTicksPerSecond;

struct Clock {
  std::int64_t frames = 0;
  double gameTime = 0;
  double frameTime = kFrameLength;
  double unsimulated = 0;
  float scale = 1;
  bool inPhysicsStep = false;
};

}  // namespace

// Without a configured wall clock, the same seed and frame always give the same date. Multiplying
// before dividing keeps the fraction: frame 60 adds exactly 10,000,000 ticks, where dividing first
// would add 9,999,960.
Ticks Now() {
  if (Config().wallClock) return Config().wallClock();
  // The seed moves the date, since a game that seeds itself from the clock must still follow it.
  return kFixedDate + Config().seed * kTicksPerMillisecond +
         FrameCount() * kTicksPerSecond / kFramesPerSecond;
}

double GameTime() { return PerRun<Clock>().gameTime; }

float FrameTime() {
  return InPhysicsStep() ? kPhysicsStepTime : static_cast<float>(PerRun<Clock>().frameTime);
}

std::int64_t FrameCount() { return PerRun<Clock>().frames; }

bool InPhysicsStep() { return PerRun<Clock>().inPhysicsStep; }

float TimeScale() { return PerRun<Clock>().scale; }

void SetTimeScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.0f); }

void frame::AdvanceClock() {
  Clock& clock = PerRun<Clock>();
  ++clock.frames;
  clock.frameTime = kFrameLength * clock.scale;
  clock.gameTime += clock.frameTime;
  clock.unsimulated += clock.frameTime;
}

bool frame::BeginPhysicsStep() {
  Clock& clock = PerRun<Clock>();
  // The begin that fails also clears the flag, which returns `FrameTime` to the frame's own
  // length.
  clock.inPhysicsStep = clock.unsimulated + kRoundingSlack >= kStepLength;
  return clock.inPhysicsStep;
}

void frame::EndPhysicsStep() { PerRun<Clock>().unsimulated -= kStepLength; }

float frame::PhysicsStepFraction() {
  // The slack can let a step overdraw the store slightly, so a negative rest counts as 0.
  return static_cast<float>(std::max(PerRun<Clock>().unsimulated, 0.0) / kStepLength);
}

}  // namespace platform
