/*
 * Records each "##" offset once, then cuts blocks between neighbouring offsets.
 */
#include "services/text_blocks.h"

#include "platform/strings.h"

namespace wex {

TextBlocks::TextBlocks(std::string_view wholeText) : text(platform::Trim(wholeText)) {
  constexpr std::string_view kMark = "##";
  for (auto at = text.find(kMark); at != text.npos; at = text.find(kMark, at + kMark.size())) {
    starts.push_back(at);
  }
}

std::string TextBlocks::Block(std::size_t index) const {
  if (index + 1 == Count()) return Remainder(index);
  return std::string(text.substr(starts[index], starts[index + 1] - starts[index]));
}

std::string TextBlocks::Remainder(std::size_t index) const {
  // The index must be below `Count()`. For "x##a##b", block 0 is "##a" and block 1 is "x##b".
  return std::string(text.substr(0, starts.front())).append(text.substr(starts[index]));
}

}  // namespace wex
