#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/picture.h"

namespace platform {

/// The pictures of the sprites that anything holds, or that were asked for from that frame on.
std::vector<PicturePtr> PicturesInDemand(std::int64_t sinceFrame);
/// Of those, the pictures of the folders that were expected from that frame on.
std::vector<PicturePtr> PicturesExpected(std::int64_t sinceFrame);
/// Whether the scene that came in that frame makes what it holds as it comes in.
bool HeldSpritesMadeAhead(std::int64_t sceneFrame);

}  // namespace platform
