#pragma once

#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// A renderer, with what its ancestors do to its looks.
struct Drawn {
  const Renderer* renderer = nullptr;
  /// From the world to where it shows: moved by draw offsets, and by a button that is sunk.
  Affine shift;
  Color tint;
};

/// The renderers that run and are not behind the camera, from back to front.
std::vector<Drawn> DrawOrder(const Camera& camera);

/// The root objects that have a renderer switched on in or below them, oldest first.
std::vector<const SceneObject*> DrawnRoots();

}  // namespace platform
