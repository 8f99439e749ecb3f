#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "playfield/int_point.h"
#include "playfield/location.h"
#include "services/vocabulary.h"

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

/// The map as it lies over the background, centred on the world's origin.
struct Grid {
  Vec2 extents;  ///< half the background's size
  float blockWidth = 0;
  float blockHeight = 0;
  MapRows map;
  std::string topChars, leftEdgeOfMap, rightEdgeOfMap, bottomChars;
  std::vector<IntPoint> validMapLocations;
  std::vector<IntPoint> validPlayerMapLocations;
};

/// A best-first search whose cost is the count of expansions, with ties going to the newest node.
/// When the target cannot be reached, the route ends at the last node expanded.
Route SearchRoute(const MapRows& map, const Location& start, const Location& target, bool friendly);

}  // namespace wex
