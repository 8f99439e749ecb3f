/*
 * Converts colours to packed texels and back, and works on bitmaps in memory: premultiplying,
 * shrinking and padding. The shrinking averages colour channels as they stand, so the texels
 * should be premultiplied first. The resizing methods leave their source alone and return a new
 * bitmap, while Premultiply changes its own.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

namespace platform {
namespace {

/// To the nearest level, without a call for each colour of each frame.
Texel Channel(float value) { return (static_cast<Texel>(Clamp01(value) * 2 * 255) + 1) / 2; }

Texel Average(Texel a, Texel b, Texel c, Texel d) {
  // Adds 2 to both sums so that the division by 4 rounds to nearest. Four channels of 255 give
  // 1022, which stays clear of the neighbouring channel 16 bits up.
  constexpr Texel kRounding = 0x00020002;
  const auto pair = [&](int shift) {
    const Texel sum = (a >> shift & kEveryOther) + (b >> shift & kEveryOther) +
                      (c >> shift & kEveryOther) + (d >> shift & kEveryOther);
    return ((sum + kRounding) >> 2 & kEveryOther) << shift;
  };
  return pair(0) | pair(8);
}

}  // namespace

// Channel rounds by halves: 0.5 becomes 255, and (255 + 1) / 2 is 128.
Texel ToTexel(Color color) {
  return Channel(color.a) << 24 | Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b);
}

Color ToColor(Texel texel) { return Color::Hex(texel, static_cast<float>(texel >> 24) / 255); }

Texel ToPremultiplied(Color color) {
  // Clamped before multiplying, or a red of 2 at half alpha would come out as 1 instead of 0.5.
  const float alpha = Clamp01(color.a);
  return ToTexel(
      {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha});
}

void Bitmap::Premultiply() {
  for (Texel& texel : texels) {
    const Texel alpha = texel >> 24;
    // The share is alpha + 1 because Scaled divides by 256: 255 at alpha 128 gives 255 * 129 /
    // 256, or 128. A second call would darken the colours again.
    if (alpha != 255) texel = alpha << 24 | Scaled(texel & 0xffffff, alpha + 1);
  }
}

bool Bitmap::Opaque() const {
  return std::ranges::all_of(texels, [](Texel texel) { return texel >> 24 == 255; });
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Texel* upper = Row(2 * y);
    const Texel* lower = Row(std::min(2 * y + 1, height - 1));
    Texel* out = half.Row(y);
    for (int left = 0; left < width; left += 2) {
      // An odd last column is paired with itself: a width of 5 gives 3 texels, the last from
      // column 4 alone.
      const int right = std::min(left + 1, width - 1);
      *out++ = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

Bitmap Bitmap::TwoThirds() const {
  // Each new texel covers one old one and half of a neighbour.
  constexpr unsigned kThird = 85;
  // New texels 0, 1, 2, 3 take old ones 0, 2, 3, 5 whole, and share 1, 1, 4, 4 as the neighbour.
  const auto whole = [](int index, int limit) {
    return std::min(index / 2 * 3 + index % 2 * 2, limit - 1);
  };
  const auto half = [](int index, int limit) { return std::min(index / 2 * 3 + 1, limit - 1); };
  Bitmap smaller((2 * width + 2) / 3, (2 * height + 2) / 3);
  for (int y = 0; y < smaller.height; ++y) {
    const Texel* near = Row(whole(y, height));
    const Texel* far = Row(half(y, height));
    for (int x = 0; x < smaller.width; ++x) {
      const int a = whole(x, width);
      const int b = half(x, width);
      smaller.Row(y)[x] = Mix(Mix(near[a], near[b], kThird), Mix(far[a], far[b], kThird), kThird);
    }
  }
  return smaller;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width + 2, height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // Needs at least one texel. The clamp repeats the first and last rows, and with them the
    // corners.
    const Texel* in = Row(std::clamp(y - 1, 0, height - 1));
    Texel* out = padded.Row(y);
    out[0] = in[0];
    std::copy_n(in, width, out + 1);
    out[width + 1] = in[width - 1];
  }
  return padded;
}

}  // namespace platform
