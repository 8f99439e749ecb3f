#pragma once

#include "platform/scene/scene_object.h"

/// The platform's words that nearly every line of the game uses.
namespace wex {

using platform::AudioClipPtr;
using platform::Color;
using platform::Rect;
using platform::Ref;
using platform::SceneObject;
using platform::SpritePtr;
using platform::Template;
using platform::TexturePtr;
using platform::Vec2;
using platform::Vec3;

/// Behind the camera, where the game puts what it wants out of sight but switched on.
inline constexpr float kHiddenZ = -100;

}  // namespace wex
