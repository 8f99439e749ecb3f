/*
 * Lays a level's character map over the background, and answers where things are and where they
 * may go. Measure fixes the size of a cell and Install takes the rows: the conversions between
 * cells and world points rest on the first, the tests and random draws on the second. CellAt
 * guards the lookups by coordinates, so a short or absent row reads as obstacles.
 */
#include "playfield/routes/grid.h"

#include <cmath>
#include <iterator>

#include "platform/random.h"

namespace wex {
namespace {

/// Draws evenly among the indexes below `count` that fit.
template <class Fits>
std::optional<int> DrawIndex(std::size_t count, Fits fits) {
  const int size = static_cast<int>(count);
  // The scan proves that some index fits; without it the loop below would never end when none
  // does. Redrawing keeps the chances even: if 3 of 45 fit, each comes up one time in three, after
  // 15 draws on average.
  int first = 0;
  while (first < size && !fits(first)) ++first;
  if (first == size) return std::nullopt;
  for (;;) {
    if (const int index = platform::RandomInt(0, size); fits(index)) return index;
  }
}

GridEdge DrawEdgeUpTo(GridEdge last) {
  // Relies on the numbering of GridEdge: up to RIGHT draws 1 to 4, up to TOP 1 to 3. RandomInt
  // leaves out its upper bound, hence the + 1.
  return static_cast<GridEdge>(
      platform::RandomInt(static_cast<int>(GridEdge::BOTTOM), static_cast<int>(last) + 1));
}

}  // namespace

char CellAt(const MapRows& map, int x, int y) {
  // IsOnGrid comes first because a negative y must not reach map[y].
  const bool covered = IsOnGrid(x, y) && y < std::ssize(map) && x < std::ssize(map[y]);
  return covered ? map[y][x] : kObstacleCell;
}

void Grid::Measure(const Rect& backgroundBounds) {
  extents = backgroundBounds.Size() / 2;
  blockWidth = backgroundBounds.width / kGridColumns;
  blockHeight = backgroundBounds.height / kGridRows;
}

bool Grid::Install(MapRows rows) {
  map = std::move(rows);
  const bool hasRows = !map.empty();
  topChars = hasRows ? map.front() : "";
  bottomChars = hasRows ? map.back() : "";
  leftEdgeOfMap = Column(0);
  // An empty top row asks for column -1, which CellAt fills with obstacles.
  rightEdgeOfMap = Column(static_cast<int>(std::ssize(topChars)) - 1);
  ListValidCells();
  return hasRows;
}

std::string Grid::Column(int x) const {
  std::string column;
  for (int y = 0; y < std::ssize(map); ++y) column += CellAt(map, x, y);
  return column;
}

void Grid::ListValidCells() {
  for (auto* list : {&validMapLocations, &validPlayerMapLocations}) {
    list->clear();
    list->reserve(kGridCells);
  }
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      const char cell = CellAt(map, x, y);
      if (IsImpassable(cell)) continue;
      // Buildings enter both lists, vegetation only this one. RandomValidCell passes over the
      // buildings when it draws for the player.
      validPlayerMapLocations.push_back({x, y});
      if (cell != kVegetationCell) validMapLocations.push_back({x, y});
    }
  }
}

Vec2 Grid::CentreOf(int x, int y) const {
  // Row 0 lies at the top, so y falls as the row grows. On a background of 90 by 40 the cells are
  // 2 by 2, and cell (0, 0) has its centre at (-44, 19), which CellOf turns back into (0, 0).
  return {static_cast<float>(x) * blockWidth - extents.x + blockWidth / 2,
          extents.y - static_cast<float>(y) * blockHeight - blockHeight / 2};
}

std::optional<IntPoint> Grid::CellOf(float x, float y) const {
  if (!Rect::Around({}, extents * 2).Contains({x, y})) return std::nullopt;
  return IntPoint{static_cast<int>(floorf((x + extents.x) / blockWidth)),
                  static_cast<int>(floorf((extents.y - y) / blockHeight))};
}

std::optional<Location> Grid::LocationOf(Ref<SceneObject> object) const {
  if (!object) return std::nullopt;
  const Vec3 position = object->Position();
  const auto cell = CellOf(position.x, position.y);
  if (!cell) return std::nullopt;
  return Location{.X = cell->x, .Y = cell->y};
}

bool Grid::IsValid(std::optional<IntPoint> cell, bool includeBuildings) const {
  // With includeBuildings set, buildings count as obstacles and only free cells pass.
  return cell && IsWalkable(CellAt(map, cell->x, cell->y), includeBuildings);
}

bool Grid::IsValidForFriendlies(std::optional<IntPoint> cell, bool includeBuildings) const {
  if (includeBuildings) return IsValid(cell, true);
  return cell && !IsImpassable(CellAt(map, cell->x, cell->y));
}

std::optional<IntPoint> Grid::RandomValidCell(bool forPlayerOrBonus) const {
  const auto& cells = forPlayerOrBonus ? validPlayerMapLocations : validMapLocations;
  const auto index = DrawIndex(cells.size(), [&](int i) {
    return !forPlayerOrBonus || CellAt(map, cells[i].x, cells[i].y) != kBuildingCell;
  });
  if (!index) return std::nullopt;
  return cells[*index];
}

std::optional<IntPoint> Grid::RandomEntryCell(GridEdge edge) const {
  if (map.empty()) return std::nullopt;
  // The edge is drawn before its cells are looked at, so one that is closed throughout gives none
  // even if another is open.
  if (edge == GridEdge::ANY) edge = DrawEdgeUpTo(GridEdge::RIGHT);
  if (edge == GridEdge::ANY_BUT_RIGHT) edge = DrawEdgeUpTo(GridEdge::TOP);
  switch (edge) {
    case GridEdge::BOTTOM:
      return RandomEntryCellOf(bottomChars, static_cast<int>(std::ssize(map)) - 1, false);
    case GridEdge::LEFT:
      return RandomEntryCellOf(leftEdgeOfMap, 0, true);
    case GridEdge::TOP:
      return RandomEntryCellOf(topChars, 0, false);
    case GridEdge::RIGHT:
      return RandomEntryCellOf(rightEdgeOfMap, kGridColumns - 1, true);
    default:
      return std::nullopt;
  }
}

std::optional<IntPoint> Grid::RandomEntryCellOf(std::string_view edge, int fixed, bool fixedIsX) {
  const auto index = DrawIndex(edge.size(), [&](int i) { return !IsImpassable(edge[i]); });
  if (!index) return std::nullopt;
  return fixedIsX ? IntPoint{fixed, *index} : IntPoint{*index, fixed};
}

}  // namespace wex
