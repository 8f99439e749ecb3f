#pragma once

namespace wex {

/// The frame about the profile's picture; `presstoplay::FRAME_TYPE`.
enum class FrameType { WOOD = 0, BRONZE = 1, SILVER = 2, GOLD = 3 };

}  // namespace wex
