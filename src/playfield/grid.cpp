/*
 * Looks up one map cell, testing the row before measuring its length.
 */
#include "playfield/grid.h"

#include <iterator>

namespace wex {

char CellAt(const MapRows& map, int x, int y) {
  const bool covered = IsOnGrid(x, y) && y < std::ssize(map) && x < std::ssize(map[y]);
  return covered ? map[y][x] : kObstacleCell;
}

}  // namespace wex
