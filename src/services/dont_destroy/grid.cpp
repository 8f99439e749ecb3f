#include "playfield/grid.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/random.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using Edge = DontDestroy::DONT_DESTROY_GRID_EDGE;

struct ForbiddenArea {
  int firstColumn, lastColumn, lastRow;
  const char* ordinal;
};
constexpr std::array<ForbiddenArea, 4> kForbiddenAreas{
    {{0, 6, 5, "1st"}, {11, 29, 6, "2nd"}, {34, 36, 6, "3rd"}, {37, kGridColumns, 7, "4th"}}};

/// Draws evenly among the indexes below `count` that fit.
template <class Fits>
std::optional<int> DrawIndex(std::size_t count, Fits fits) {
  const int size = static_cast<int>(count);
  int first = 0;
  while (first < size && !fits(first)) ++first;
  if (first == size) return std::nullopt;
  for (;;) {
    if (const int index = platform::RandomInt(0, size); fits(index)) return index;
  }
}

Edge DrawEdgeUpTo(Edge last) {
  return static_cast<Edge>(
      platform::RandomInt(static_cast<int>(Edge::BOTTOM), static_cast<int>(last) + 1));
}

}  // namespace

void DontDestroy::CalculateGrid(const Rect& backgroundBounds) {
  grid.extents = backgroundBounds.Size() / 2;
  grid.blockWidth = backgroundBounds.width / GRID_BLOCKS_PER_ROW;
  grid.blockHeight = backgroundBounds.height / GRID_ROWS;
}

bool DontDestroy::SetGridMap(MapRows rows) {
  grid.map = std::move(rows);
  const bool hasRows = !grid.map.empty();
  grid.topChars = hasRows ? grid.map.front() : "";
  grid.bottomChars = hasRows ? grid.map.back() : "";
  grid.leftEdgeOfMap = GetCharArrayForColumnAtXPosition(0);
  grid.rightEdgeOfMap = GetCharArrayForColumnAtXPosition(std::ssize(grid.topChars) - 1);
  GetListOfValidMapLocations();
  for (const std::string& row : grid.map) WexHelper::AddDebug(row);
  return hasRows;
}

std::string DontDestroy::GetCharArrayForColumnAtXPosition(int x) const {
  std::string column;
  for (int y = 0; y < std::ssize(grid.map); ++y) column += CellAt(grid.map, x, y);
  return column;
}

void DontDestroy::GetListOfValidMapLocations() {
  for (auto* list : {&grid.validMapLocations, &grid.validPlayerMapLocations}) {
    list->clear();
    list->reserve(kGridCells);
  }
  for (int y = 0; y < GRID_ROWS; ++y) {
    for (int x = 0; x < GRID_BLOCKS_PER_ROW; ++x) {
      const char cell = CellAt(grid.map, x, y);
      if (IsImpassable(cell)) continue;
      grid.validPlayerMapLocations.push_back({x, y});
      if (cell != kVegetationCell) grid.validMapLocations.push_back({x, y});
    }
  }
}

Vec2 DontDestroy::GetLocationPoint(int x, int y) const {
  return {static_cast<float>(x) * grid.blockWidth - grid.extents.x + grid.blockWidth / 2,
          grid.extents.y - static_cast<float>(y) * grid.blockHeight - grid.blockHeight / 2};
}

std::optional<IntPoint> DontDestroy::GetMapXAndY(float x, float y) const {
  if (!Rect::Around({}, grid.extents * 2).Contains({x, y})) return std::nullopt;
  return IntPoint{static_cast<int>(floorf((x + grid.extents.x) / grid.blockWidth)),
                  static_cast<int>(floorf((grid.extents.y - y) / grid.blockHeight))};
}

std::optional<IntPoint> DontDestroy::GetRandomValidMapLocation(bool forPlayerOrBonus) const {
  const auto& cells = forPlayerOrBonus ? grid.validPlayerMapLocations : grid.validMapLocations;
  const auto index = DrawIndex(cells.size(), [&](int i) {
    return !forPlayerOrBonus || CellAt(grid.map, cells[i].x, cells[i].y) != kBuildingCell;
  });
  if (index) return cells[*index];
  if (forPlayerOrBonus) WexHelper::AddDebug("DD::GRVML, the map has no cell for player or bonus");
  return std::nullopt;
}

std::optional<IntPoint> DontDestroy::GetRandomLocationOnOutsideEdge(Edge edge) const {
  if (grid.map.empty()) return std::nullopt;
  if (edge == Edge::ANY) edge = DrawEdgeUpTo(Edge::RIGHT);
  if (edge == Edge::ANY_BUT_RIGHT) edge = DrawEdgeUpTo(Edge::TOP);
  switch (edge) {
    case Edge::BOTTOM:
      return GetValidMapPosition(grid.bottomChars, std::ssize(grid.map) - 1, false);
    case Edge::LEFT:
      return GetValidMapPosition(grid.leftEdgeOfMap, 0, true);
    case Edge::TOP:
      return GetValidMapPosition(grid.topChars, 0, false);
    case Edge::RIGHT:
      return GetValidMapPosition(grid.rightEdgeOfMap, GRID_BLOCKS_PER_ROW - 1, true);
    default:
      return std::nullopt;
  }
}

std::optional<IntPoint> DontDestroy::GetValidMapPosition(std::string_view edge, int fixed,
                                                         bool fixedIsX) {
  const auto index = DrawIndex(edge.size(), [&](int i) { return !IsImpassable(edge[i]); });
  if (!index) return std::nullopt;
  return fixedIsX ? IntPoint{fixed, *index} : IntPoint{*index, fixed};
}

bool DontDestroy::IsValidMapPosition(std::optional<IntPoint> cell, bool includeBuildings) const {
  return cell && IsWalkable(CellAt(grid.map, cell->x, cell->y), includeBuildings);
}

bool DontDestroy::IsValidMapPositionForFriendlies(std::optional<IntPoint> cell,
                                                  bool includeBuildings) const {
  if (includeBuildings) return IsValidMapPosition(cell, true);
  return cell && !IsImpassable(CellAt(grid.map, cell->x, cell->y));
}

std::optional<Vec3> DontDestroy::GetValidBonusPosition(int tag) {
  const auto& cells = grid.validPlayerMapLocations;
  const auto fits = [&](IntPoint cell) {
    return CellAt(grid.map, cell.x, cell.y) != kBuildingCell &&
           IsInScreenExtent(GetLocationPoint(cell.x, cell.y));
  };
  const auto check = [&](IntPoint cell, const char* area) {
    if (CurrentGameLevel == kTwoBridges) IsInForbiddenArea(cell, tag, area);
  };
  if (std::ranges::none_of(cells, fits)) {
    WexHelper::AddDebug("DD::GVBP, the map has no cell for a bonus");
    return std::nullopt;
  }
  IntPoint cell = *GetRandomValidMapLocation(true);
  check(cell, "Section 1");
  while (!fits(cell)) cell = *GetRandomValidMapLocation(true);
  check(cell, "Section 2");
  return GetLocationPoint(cell.x, cell.y);
}

void DontDestroy::IsInForbiddenArea(IntPoint cell, int tag, const std::string& area) {
  for (const ForbiddenArea& each : kForbiddenAreas) {
    if (cell.x < each.firstColumn || cell.x > each.lastColumn || cell.y > each.lastRow) continue;
    WexHelper::AddDebug("DD::GVBP, " + area + ", " + each.ordinal + ", pip: " + cell.ToString() +
                        ", pos: " + std::to_string(tag));
  }
}

}  // namespace wex
