/*
 * Forwards the route search steps of WexHelper to the free functions of the playfield's route
 * search, with the arguments unchanged and in the same order. No search logic or state is held
 * here, so a change to the search belongs in those functions.
 */
#include "playfield/routes/search.h"
#include "services/wex_helper.h"

namespace wex {

int WexHelper::ComputeHScore(int x, int y, int targetX, int targetY) {
  return CellDistance(x, y, targetX, targetY);
}

std::vector<Location> WexHelper::GetWalkableAdjacentSquares(int x, int y, const MapRows& map,
                                                            bool fsz) {
  return WalkableNeighbours(x, y, map, fsz);
}

int WexHelper::GetLowestF(const std::vector<Location>& list) { return LowestF(list); }

const Location* WexHelper::GetFirstMatchingF(const std::vector<Location>& list, int f) {
  return FirstWithF(list, f);
}

const Location* WexHelper::GetFirstWhichMatchesXAndY(const std::vector<Location>& list,
                                                     const Location& location) {
  return FirstOnCellOf(list, location);
}

}  // namespace wex
