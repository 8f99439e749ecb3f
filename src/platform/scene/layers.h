#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// One bit for each physics layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr int kLayerCount = 32;

/// A layer gets its number when it is first named, for good. "Default" is 0.
int LayerNamed(std::string_view name);
const std::string& LayerName(int layer);
inline LayerMask MaskOf(std::string_view name) { return LayerMask{1} << LayerNamed(name); }

}  // namespace platform
