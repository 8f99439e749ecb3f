#pragma once

#include <SDL.h>

#include <memory>

#include "platform/graphics/bitmap.h"

namespace platform {

/// Owns something of a C library, which `Free` releases.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// How SDL names the layout of a `Texel`.
inline constexpr Uint32 kTexelFormat = SDL_PIXELFORMAT_ARGB8888;

inline int PitchOf(const Bitmap& bitmap) { return bitmap.width * static_cast<int>(sizeof(Texel)); }

/// A surface on the bitmap's own memory.
inline Surface ViewOf(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Texel*>(bitmap.texels.data()),
                                                    bitmap.width, bitmap.height, 32,
                                                    PitchOf(bitmap), kTexelFormat));
}

}  // namespace platform
