#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

/// 0xAARRGGBB.
using Texel = std::uint32_t;
/// Two channels, far enough apart to be worked on at once.
inline constexpr Texel kEveryOther = 0x00ff00ff;

Texel ToTexel(Color color);
Color ToColor(Texel texel);
/// With the colour multiplied by the alpha. All drawing is done in this form, in which filtering
/// leaves no dark fringes and a colour with no alpha adds light.
Texel ToPremultiplied(Color color);

/// Every channel times `share` / 256.
constexpr Texel Scaled(Texel texel, unsigned share) {
  return ((texel & kEveryOther) * share >> 8 & kEveryOther) |
         ((texel >> 8 & kEveryOther) * share & ~kEveryOther);
}

/// From `a` at a `share` of 0 to `b` at 256.
constexpr Texel Mix(Texel a, Texel b, unsigned share) {
  const Texel low = (a & kEveryOther) * (256 - share) + (b & kEveryOther) * share;
  const Texel high = (a >> 8 & kEveryOther) * (256 - share) + (b >> 8 & kEveryOther) * share;
  return (low >> 8 & kEveryOther) | (high & ~kEveryOther);
}

/// Texels in memory, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Texel> texels;

  Bitmap() = default;
  Bitmap(int width, int height, Texel fill = 0)
      : width(width), height(height), texels(static_cast<std::size_t>(width) * height, fill) {}

  Texel* Row(int y) { return texels.data() + static_cast<std::size_t>(y) * width; }
  const Texel* Row(int y) const { return texels.data() + static_cast<std::size_t>(y) * width; }

  void Premultiply();
  bool Opaque() const;
  /// Half as wide and high, rounded up.
  Bitmap Halved() const;
  /// Likewise, two thirds.
  Bitmap TwoThirds() const;
  /// With its edges repeated once all round, so that its neighbours in an atlas do not show.
  Bitmap Padded() const;
};

/// None for what is not a PNG or claims an absurd size. Any thread may call it.
std::optional<Bitmap> ReadPng(std::string_view bytes);

}  // namespace platform
