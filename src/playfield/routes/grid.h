#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playfield/int_point.h"
#include "playfield/location.h"
#include "services/vocabulary.h"

// Route planning lives in this folder: the grid and its cells here, the search in search.h, and the
// queues of zombies that wait for a route in planner.h. `DontDestroy` holds the grid and the queues
// for the whole run, and its operations on them, like `WexHelper`'s on the search, call these.

namespace wex {

inline constexpr int kGridColumns = 45;
inline constexpr int kGridRows = 20;
inline constexpr int kGridCells = kGridColumns * kGridRows;
/// The level with a river along its top: zombies come only from there, across its bridges.
inline constexpr int kTwoBridges = 1;

/// A level's map, row 0 first: one of the characters below for each cell.
using MapRows = std::vector<std::string>;
inline constexpr char kFreeCell = '-';
inline constexpr char kObstacleCell = 'X';
inline constexpr char kBuildingCell = 'P';
inline constexpr char kWaterCell = 'W';
inline constexpr char kVegetationCell = 'V';

constexpr bool IsOnGrid(int x, int y) {
  return x >= 0 && x < kGridColumns && y >= 0 && y < kGridRows;
}
/// Nobody stands on it.
constexpr bool IsImpassable(char cell) { return cell == kObstacleCell || cell == kWaterCell; }
/// A route may step on it. Ordinary zombies walk into buildings, to attack them.
constexpr bool IsWalkable(char cell, bool friendly) {
  return cell == kFreeCell || (cell == kBuildingCell && !friendly);
}
/// To the eight cells around one. The order decides between equally good routes.
inline constexpr std::array<IntPoint, 8> kNeighbourSteps{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
/// The steps between two cells, if it could go only along the axes.
constexpr int CellDistance(int x, int y, int targetX, int targetY) {
  return std::abs(targetX - x) + std::abs(targetY - y);
}
/// Whatever the map does not cover is an obstacle.
char CellAt(const MapRows& map, int x, int y);

/// Which edge of the map a zombie comes in by.
enum class GridEdge {
  ANY = 0,
  BOTTOM = 1,
  LEFT = 2,
  TOP = 3,
  RIGHT = 4,
  ANY_BUT_RIGHT = 5,
};

/// The map as it lies over the background, centred on the world's origin.
struct Grid {
  Vec2 extents;  ///< half the background's size
  float blockWidth = 0;
  float blockHeight = 0;
  MapRows map;
  std::string topChars, leftEdgeOfMap, rightEdgeOfMap, bottomChars;
  std::vector<IntPoint> validMapLocations;
  std::vector<IntPoint> validPlayerMapLocations;

  /// Only the size counts.
  void Measure(const Rect& backgroundBounds);
  /// Takes the rows, their edges and the cells that each may use. False when there are no rows.
  bool Install(MapRows rows);
  /// Column x of every row, top first.
  std::string Column(int x) const;
  void ListValidCells();

  /// The centre of a cell, in the world.
  Vec2 CentreOf(int x, int y) const;
  /// The cell of a point of the world; none off the grid.
  std::optional<IntPoint> CellOf(float x, float y) const;
  /// The cell of an object's position, as the search takes it.
  std::optional<Location> LocationOf(Ref<SceneObject> object) const;
  /// Whether an ordinary zombie may stand on it, or with `includeBuildings` a friendly one.
  bool IsValid(std::optional<IntPoint> cell, bool includeBuildings) const;
  bool IsValidForFriendlies(std::optional<IntPoint> cell, bool includeBuildings) const;

  // Random draws. Each gives none when no cell fits.
  /// A zombie's, or one for the player or a bonus, which is never a building.
  std::optional<IntPoint> RandomValidCell(bool forPlayerOrBonus) const;
  /// A cell of that edge that a zombie may come in by; ANY and ANY_BUT_RIGHT draw the edge first.
  std::optional<IntPoint> RandomEntryCell(GridEdge edge) const;
  /// One of the cells of `edge` that is neither obstacle nor water, the other coordinate `fixed`.
  static std::optional<IntPoint> RandomEntryCellOf(std::string_view edge, int fixed, bool fixedIsX);
};

}  // namespace wex
