#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A packed number takes seven bits to a byte, lowest first; the top bit says that more follow.

void WritePacked(std::string& bytes, std::uint32_t value);
/// Takes one number off the front of `bytes`. None when it is cut short or does not fit 32 bits.
std::optional<std::uint32_t> ReadPacked(std::string_view& bytes);

}  // namespace platform
