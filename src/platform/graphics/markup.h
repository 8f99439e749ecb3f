#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/text.h"

namespace platform {

struct StyledCharacter {
  char32_t character = 0;
  float size = 0;
  std::optional<Color> color;  ///< none: the text's own
};

/// The characters that a text shows, with each line end as '\n' and no other control characters.
/// A tag that is not understood stays as text; one that closes nothing is dropped.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace platform
