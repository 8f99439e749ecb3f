#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/picture.h"

namespace platform {

/// The pictures of the sprites that anything holds, or that were asked for from that frame on.
std::vector<PicturePtr> PicturesInDemand(std::int64_t sinceFrame);

}  // namespace platform
