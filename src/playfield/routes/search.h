#pragma once

#include <vector>

#include "playfield/location.h"
#include "playfield/routes/grid.h"

namespace wex {

/// A best-first search whose cost is the count of expansions, with ties going to the newest node.
/// When the target cannot be reached, the route ends at the last node expanded.
Route SearchRoute(const MapRows& map, const Location& start, const Location& target, bool friendly);

/// The cells around one that a route may step on, in the order of `kNeighbourSteps`.
std::vector<Location> WalkableNeighbours(int x, int y, const MapRows& map, bool friendly);

// The same search on plain lists takes these, each in the order of the list.

/// -1 for an empty list.
int LowestF(const std::vector<Location>& list);
const Location* FirstWithF(const std::vector<Location>& list, int f);
const Location* FirstOnCellOf(const std::vector<Location>& list, const Location& location);

}  // namespace wex
