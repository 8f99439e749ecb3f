#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

namespace platform {

/// Lets through `perMinute` on average, and up to `burst` at once after a rest, by whatever clock
/// of milliseconds it is given. Unlike a count in windows of time, it cannot be passed at twice
/// the rate across the end of one, nor does a late look at the clock count a steady pace over it.
class TokenBucket {
 public:
  TokenBucket(std::int64_t perMinute, std::int64_t burst, std::uint32_t now)
      : perMinute(perMinute), burst(burst), credit(burst * kWhole), last(now) {}

  /// Whether one more may pass at `now`. The clock may wrap, but must not go back.
  bool Admit(std::uint32_t now) {
    const std::uint32_t elapsed = now - std::exchange(last, now);
    credit = std::min<std::int64_t>(burst * kWhole, credit + std::int64_t{elapsed} * perMinute);
    if (credit < kWhole) return false;
    credit -= kWhole;
    return true;
  }

 private:
  /// A passage in credit, which grows by `perMinute` a millisecond, so that no fraction is lost.
  static constexpr std::int64_t kWhole = 60'000;

  std::int64_t perMinute;
  std::int64_t burst;
  std::int64_t credit;
  std::uint32_t last;
};

}  // namespace platform
