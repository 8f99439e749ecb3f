#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kPhysicsStepsPerSecond = 50;
inline constexpr float kPhysicsStepTime = 1.0f / kPhysicsStepsPerSecond;

/// Wall-clock time in units of 100 ns since the start of 1970.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 10'000'000;

/// The wall clock. It never jumps, and the time scale does not touch it.
Ticks Now();

/// Game seconds since the run began.
double GameTime();
/// Game seconds that this frame stands for; inside a physics step, the step's.
float FrameTime();
std::int64_t FrameCount();
bool InPhysicsStep();

/// How fast game time runs: 1 at first, 0 holds it.
float TimeScale();
void SetTimeScale(float scale);

}  // namespace platform
