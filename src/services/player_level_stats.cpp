/*
 * Turns a level's result into one line of text and back. Both directions use nine whole numbers
 * joined by `delim`, with the version first, and both log the text they handle.
 */
#include "services/player_level_stats.h"

#include <array>
#include <vector>

#include "platform/device/numbers.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace wex {

// Takes no version, which stays 0 until parse or setVersion sets it.
PlayerLevelStats::PlayerLevelStats(int map, int mapLevel, int explosiveBarrelsAtStart,
                                   int oilBarrelsAtStart, int explosiveBarrelsAtEnd,
                                   int oilBarrelsAtEnd, int dynamiteLevel, int levelScore)
    : map(map),
      mapLevel(mapLevel),
      explosiveBarrelsAtStart(explosiveBarrelsAtStart),
      oilBarrelsAtStart(oilBarrelsAtStart),
      explosiveBarrelsAtEnd(explosiveBarrelsAtEnd),
      oilBarrelsAtEnd(oilBarrelsAtEnd),
      dynamiteLevel(dynamiteLevel),
      levelScore(levelScore) {}

std::optional<PlayerLevelStats> PlayerLevelStats::parse(std::string_view text) {
  platform::Log("PlayerLevelStats::parse, plss: '" + std::string(text) + "'");
  const auto parts = platform::Split(text, delim);
  platform::Log("PlayerLevelStats::parse, values.Length: " + std::to_string(parts.size()));

  std::array<int, 9> n{};
  // Parts after the ninth are ignored.
  if (parts.size() < n.size()) return std::nullopt;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const auto number = platform::ParseInt(parts[i]);
    // One bad part refuses the whole text, so no half-filled record gets out.
    if (!number) return std::nullopt;
    n[i] = *number;
  }
  // "1:2:3:10:4:6:1:0:500" gives version 1, map 2, map level 3, barrels 10 and 4 at the start, 6
  // and 1 at the end, dynamite level 0 and score 500.
  PlayerLevelStats record(n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
  record.version = n[0];
  return record;
}

std::string PlayerLevelStats::getPlayerLevelStatsString() const {
  platform::Log("PlayerLevelStats::getPlayerLevelStatsString, delim[0]: '" + std::string(delim) +
                "'");
  std::vector<std::string> parts;
  // This order must match the indexes in parse, or saved texts would fill the wrong fields.
  for (const int number : {version, map, mapLevel, explosiveBarrelsAtStart, oilBarrelsAtStart,
                           explosiveBarrelsAtEnd, oilBarrelsAtEnd, dynamiteLevel, levelScore}) {
    parts.push_back(std::to_string(number));
  }
  std::string text = platform::Join(parts, delim);
  platform::Log("PlayerLevelStats::getPlayerLevelStatsString, retStr: '" + text + "'");
  return text;
}

}  // namespace wex
