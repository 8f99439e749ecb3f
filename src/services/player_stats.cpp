/*
 * Builds a best-per-level table from text joined with "~" and writes it back; parsed records also
 * go through `addPls`, so duplicates in the text collapse into the better one.
 */
#include "services/player_stats.h"

#include <vector>

#include "platform/strings.h"

namespace wex {

std::optional<PlayerStats> PlayerStats::parse(std::string_view text) {
  PlayerStats stats;
  for (const std::string_view part : platform::Split(text, delim)) {
    if (part.empty()) break;
    const auto record = PlayerLevelStats::parse(part);
    if (!record) return std::nullopt;
    stats.addPls(*record);
  }
  return stats;
}

std::string PlayerStats::getPlayerStatsString() const {
  std::vector<std::string> records;
  for (const auto& [level, record] : playerLevelStatsTable)
    records.push_back(record.getPlayerLevelStatsString());
  return platform::Join(records, delim);
}

void PlayerStats::addPls(const PlayerLevelStats& record) {
  // `try_emplace` leaves an existing entry alone, so `best` is the earlier record or the one just
  // inserted. Scores of 50, 80 and 70 for one level leave 80.
  auto& best = playerLevelStatsTable.try_emplace({record.getMap(), record.getMapLevel()}, record)
                   .first->second;
  if (PlayerLevelStats::op_GreaterThan(record, best)) best = record;
}

std::optional<PlayerLevelStats> PlayerStats::getPls(int map, int mapLevel) const {
  const auto found = playerLevelStatsTable.find({map, mapLevel});
  if (found == playerLevelStatsTable.end()) return std::nullopt;
  return found->second;
}

}  // namespace wex
