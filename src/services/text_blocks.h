#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wex {

/// Divides a language text or the level-settings text into blocks, one from each "##" to the next.
/// What stands before the first is read with the last. It points into the text.
class TextBlocks {
 public:
  explicit TextBlocks(std::string_view wholeText);

  std::size_t Count() const { return starts.size(); }
  std::string Block(std::size_t index) const;
  /// The text without the blocks before that one.
  std::string Remainder(std::size_t index) const;

 private:
  std::string_view text;
  std::vector<std::size_t> starts;
};

}  // namespace wex
