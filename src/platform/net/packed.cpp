/*
 * Packs 32-bit numbers into one to five bytes, so that small ones stay short, and unpacks them
 * again.
 */
#include "platform/net/packed.h"

namespace platform {
namespace {

constexpr int kBitsPerByte = 7;
constexpr unsigned kMoreFollow = 1u << kBitsPerByte;

}  // namespace

void WritePacked(std::string& bytes, std::uint32_t value) {
  for (; value >= kMoreFollow; value >>= kBitsPerByte) {
    // The cast keeps the low eight bits: 300 goes out as 0xAC, then 0x02.
    bytes += static_cast<char>(value | kMoreFollow);
  }
  bytes += static_cast<char>(value);
}

std::optional<std::uint32_t> ReadPacked(std::string_view& bytes) {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 32 && !bytes.empty(); shift += kBitsPerByte) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    value |= std::uint64_t{byte % kMoreFollow} << shift;
    // A fifth byte can carry bits past the 32nd.
    if (value > UINT32_MAX) break;
    if (byte < kMoreFollow) return static_cast<std::uint32_t>(value);
  }
  return std::nullopt;
}

}  // namespace platform
