#include "platform/random.h"

#include <random>

#include "platform/math.h"

namespace platform {
namespace {

// The standard fixes this generator's numbers but not what its distributions make of them, so the
// ranges are cut here: one seed gives one game with every compiler.
std::mt19937 game;
std::mt19937 cosmetic;

float Between(std::mt19937& generator, float min, float max) {
  constexpr std::uint32_t kLargest = (1U << 24) - 1;
  return Lerp(min, max, static_cast<float>(generator() & kLargest) / kLargest);
}

}  // namespace

int RandomInt(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(game() * span >> 32));
}

float RandomFloat(float min, float max) { return Between(game, min, max); }

void SeedRandom(std::uint32_t seed) {
  game.seed(seed);
  cosmetic.seed(~seed);
}

float CosmeticRandom(float min, float max) { return Between(cosmetic, min, max); }

}  // namespace platform
