/*
 * Cuts the centred square from a picture and sizes it for a frame.
 */
#include "frontend/avatar_sprite.h"

#include <algorithm>

#include "platform/graphics/sprite.h"

namespace wex {

SpritePtr AvatarSprite(const TexturePtr& picture, Vec2 pivot) {
  if (!picture) return nullptr;
  const Vec2 size{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
  const float side = std::min(size.x, size.y);
  // A picture of 400 by 300 gives 300 pixels over 1.3 units.
  return platform::CreateSprite(picture, Rect::Around(size / 2, {side, side}), pivot,
                                side / kAvatarSide);
}

}  // namespace wex
