/*
 * Holds the numbers of one level's result, with plain access to each and a text form for storing
 * them. The setters take any int unchecked, so limits are up to the caller. The text methods carry
 * all nine fields, while the two comparisons look at the score alone.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wex {

/// The result of one level of one map.
class PlayerLevelStats {
 public:
  // Used for splitting and for joining. After a change, parse would no longer find nine parts in
  // texts written with the old one.
  static constexpr std::string_view delim = ":";

  PlayerLevelStats() = default;
  // Eight ints in a row, so the compiler notices no swapped arguments: both counts at the start
  // come before both at the end.
  PlayerLevelStats(int map, int mapLevel, int explosiveBarrelsAtStart, int oilBarrelsAtStart,
                   int explosiveBarrelsAtEnd, int oilBarrelsAtEnd, int dynamiteLevel,
                   int levelScore);

  /// None for fewer than nine numbers, or a part that is no number.
  static std::optional<PlayerLevelStats> parse(std::string_view text);
  // The counterpart of parse, which reads the result back into an equal record, version included.
  std::string getPlayerLevelStatsString() const;

  // By score.
  static bool op_GreaterThan(const PlayerLevelStats& a, const PlayerLevelStats& b) {
    // Equal scores make both comparisons false, even if the records differ in map or barrels.
    return a.levelScore > b.levelScore;
  }
  static bool op_LessThan(const PlayerLevelStats& a, const PlayerLevelStats& b) {
    return a.levelScore < b.levelScore;
  }

  void Start() {}

  int getVersion() const { return version; }
  int getMap() const { return map; }
  int getMapLevel() const { return mapLevel; }
  int getExplosiveBarrelsAtStart() const { return explosiveBarrelsAtStart; }
  int getOilBarrelsAtStart() const { return oilBarrelsAtStart; }
  int getExplosiveBarrelsAtEnd() const { return explosiveBarrelsAtEnd; }
  int getOilBarrelsAtEnd() const { return oilBarrelsAtEnd; }
  int getDynamiteLevel() const { return dynamiteLevel; }
  int getLevelScore() const { return levelScore; }

  void setVersion(int value) { version = value; }
  void setMap(int value) { map = value; }
  void setMapLevel(int value) { mapLevel = value; }
  void setExplosiveBarrelsAtStart(int value) { explosiveBarrelsAtStart = value; }
  void setOilBarrelsAtStart(int value) { oilBarrelsAtStart = value; }
  void setExplosiveBarrelsAtEnd(int value) { explosiveBarrelsAtEnd = value; }
  void setOilBarrelsAtEnd(int value) { oilBarrelsAtEnd = value; }
  void setDynamiteLevel(int value) { dynamiteLevel = value; }
  void setLevelScore(int value) { levelScore = value; }

 private:
  // Written as the first number of the text, ahead of the fields the constructor takes.
  int version = 0;
  int map = 0;
  int mapLevel = 0;
  int explosiveBarrelsAtStart = 0;
  int oilBarrelsAtStart = 0;
  int explosiveBarrelsAtEnd = 0;
  int oilBarrelsAtEnd = 0;
  int dynamiteLevel = 0;
  int levelScore = 0;
};

}  // namespace wex
