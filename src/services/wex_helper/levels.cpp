/*
 * Loads the level settings from their text resource through ParseLevels, and reads layer numbers,
 * giving WeXSceneObject::kNoLayer for text that does not parse.
 */
#include "platform/device/numbers.h"
#include "platform/resources.h"
#include "services/wex_helper.h"
#include "session/level.h"

namespace wex {

std::optional<std::vector<Level>> WexHelper::ReadInLevels() {
  const auto text = platform::LoadText("Text/WeX Level Settings");
  return text ? ParseLevels(*text) : std::vector<Level>{};
}

int WexHelper::ParseLayer(std::string_view text) {
  return platform::ParseInt(text).value_or(WeXSceneObject::kNoLayer);
}

}  // namespace wex
