#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "services/player_level_stats.h"

namespace wex {

/// The best result of each level of each map.
class PlayerStats {
 public:
  static constexpr std::string_view delim = "~";

  /// Reads up to the first empty record. None when one before that is malformed.
  static std::optional<PlayerStats> parse(std::string_view text);
  /// Every record, by map and then by level.
  std::string getPlayerStatsString() const;

  /// Keeps the record unless its level already has one with at least its score.
  void addPls(const PlayerLevelStats& record);
  std::optional<PlayerLevelStats> getPls(int map, int mapLevel) const;

 private:
  std::map<std::pair<int, int>, PlayerLevelStats> playerLevelStatsTable;
};

}  // namespace wex
