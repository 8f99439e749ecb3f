#pragma once

#include <cstdint>

namespace platform {

/// From `min` up to but not including `max`; `min` when there is nothing between them.
int RandomInt(int min, int max);
/// From `min` to `max`, both included.
float RandomFloat(float min, float max);
void SeedRandom(std::uint32_t seed);

/// From a second generator, for what only shows: drawing from it leaves the game's course alone.
float CosmeticRandom(float min, float max);

}  // namespace platform
