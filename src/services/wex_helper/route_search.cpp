#include <algorithm>

#include "playfield/grid.h"
#include "services/wex_helper.h"

namespace wex {

int WexHelper::ComputeHScore(int x, int y, int targetX, int targetY) {
  return CellDistance(x, y, targetX, targetY);
}

std::vector<Location> WexHelper::GetWalkableAdjacentSquares(int x, int y, const MapRows& map,
                                                            bool fsz) {
  std::vector<Location> squares;
  squares.reserve(kNeighbourSteps.size());
  for (const IntPoint step : kNeighbourSteps) {
    const Location next{.X = x + step.x, .Y = y + step.y};
    if (IsWalkable(CellAt(map, next.X, next.Y), fsz)) squares.push_back(next);
  }
  return squares;
}

int WexHelper::GetLowestF(const std::vector<Location>& list) {
  return list.empty() ? -1 : std::ranges::min_element(list, {}, &Location::F)->F;
}

const Location* WexHelper::GetFirstMatchingF(const std::vector<Location>& list, int f) {
  const auto found = std::ranges::find(list, f, &Location::F);
  return found == list.end() ? nullptr : &*found;
}

const Location* WexHelper::GetFirstWhichMatchesXAndY(const std::vector<Location>& list,
                                                     const Location& location) {
  const auto found = std::ranges::find_if(
      list, [&](const Location& each) { return each.X == location.X && each.Y == location.Y; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace wex
