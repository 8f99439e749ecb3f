#pragma once

#include "services/vocabulary.h"

namespace wex {

/// The side of a picture that fills a frame, in world units.
inline constexpr float kAvatarSide = 1.3f;

/// The square in the middle of a picture of any size, as large as fills a frame. None for none.
SpritePtr AvatarSprite(const TexturePtr& picture, Vec2 pivot = {0, 0});

}  // namespace wex
