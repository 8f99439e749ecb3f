/*
 * Passes the store's map questions on to `grid` and adds what the grid leaves out: log lines and
 * the choice of a bonus position. GetValidBonusPosition draws cells through
 * GetRandomValidMapLocation until one fits, then turns it into a point with GetLocationPoint. On
 * the level kTwoBridges it also reports draws that fall into a fixed table of areas.
 */
#include <algorithm>
#include <array>

#include "services/dont_destroy.h"
#include "services/wex_helper.h"

// The grid's work is done in playfield/routes/grid.h; these are the store's words for it.

namespace wex {
namespace {

// Both columns and the last row belong to the area. There is no first row, so an area takes in
// each row up to `lastRow`.
struct ForbiddenArea {
  int firstColumn, lastColumn, lastRow;
  const char* ordinal;
};
// The column ranges do not overlap, so a cell matches one entry at most. Columns 7 to 10 and 30 to
// 33 lie in none.
constexpr std::array<ForbiddenArea, 4> kForbiddenAreas{
    {{0, 6, 5, "1st"}, {11, 29, 6, "2nd"}, {34, 36, 6, "3rd"}, {37, kGridColumns, 7, "4th"}}};

}  // namespace

void DontDestroy::CalculateGrid(const Rect& backgroundBounds) { grid.Measure(backgroundBounds); }

bool DontDestroy::SetGridMap(MapRows rows) {
  const bool hasRows = grid.Install(std::move(rows));
  // Logs what the grid holds after the install, because `rows` has been moved from by now.
  for (const std::string& row : grid.map) WexHelper::AddDebug(row);
  return hasRows;
}

std::string DontDestroy::GetCharArrayForColumnAtXPosition(int x) const { return grid.Column(x); }

void DontDestroy::GetListOfValidMapLocations() { grid.ListValidCells(); }

Vec2 DontDestroy::GetLocationPoint(int x, int y) const { return grid.CentreOf(x, y); }

std::optional<IntPoint> DontDestroy::GetMapXAndY(float x, float y) const {
  return grid.CellOf(x, y);
}

std::optional<IntPoint> DontDestroy::GetRandomValidMapLocation(bool forPlayerOrBonus) const {
  const auto cell = grid.RandomValidCell(forPlayerOrBonus);
  if (!cell && forPlayerOrBonus) {
    WexHelper::AddDebug("DD::GRVML, the map has no cell for player or bonus");
  }
  return cell;
}

std::optional<IntPoint> DontDestroy::GetRandomLocationOnOutsideEdge(GridEdge edge) const {
  return grid.RandomEntryCell(edge);
}

std::optional<IntPoint> DontDestroy::GetValidMapPosition(std::string_view edge, int fixed,
                                                         bool fixedIsX) {
  return Grid::RandomEntryCellOf(edge, fixed, fixedIsX);
}

bool DontDestroy::IsValidMapPosition(std::optional<IntPoint> cell, bool includeBuildings) const {
  return grid.IsValid(cell, includeBuildings);
}

bool DontDestroy::IsValidMapPositionForFriendlies(std::optional<IntPoint> cell,
                                                  bool includeBuildings) const {
  return grid.IsValidForFriendlies(cell, includeBuildings);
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
  // The loop below runs until a cell fits, so a map without one must leave here. An empty list
  // leaves here too, as none_of is true for it.
  if (std::ranges::none_of(cells, fits)) {
    WexHelper::AddDebug("DD::GVBP, the map has no cell for a bonus");
    return std::nullopt;
  }
  IntPoint cell = *GetRandomValidMapLocation(true);
  // The first draw is reported even if the loop then rejects it. A first draw that fits is
  // therefore reported under both section names.
  check(cell, "Section 1");
  while (!fits(cell)) cell = *GetRandomValidMapLocation(true);
  check(cell, "Section 2");
  return GetLocationPoint(cell.x, cell.y);
}

// Only writes to the log; the caller keeps its cell. Cell (12, 6) is reported as "2nd", while (12,
// 7) lies below the last row number of none of the areas around it and is passed over.
void DontDestroy::IsInForbiddenArea(IntPoint cell, int tag, const std::string& area) {
  for (const ForbiddenArea& each : kForbiddenAreas) {
    if (cell.x < each.firstColumn || cell.x > each.lastColumn || cell.y > each.lastRow) continue;
    WexHelper::AddDebug("DD::GVBP, " + area + ", " + each.ordinal + ", pip: " + cell.ToString() +
                        ", pos: " + std::to_string(tag));
  }
}

}  // namespace wex
