#pragma once

#include <vector>

#include "playfield/routes/search.h"

namespace wex::testing {

/// The route search step by step on plain lists: what `SearchRoute` must agree with, and outrun.
/// The route's nodes have no parents.
Route SearchPlainLists(const MapRows& map, Location start, const Location& target, bool friendly);

struct RouteProblem {
  MapRows map;
  Location start;
  Location target;
  bool friendly = false;
};
/// Always the same ones: from open to badly cluttered maps, between any two cells.
std::vector<RouteProblem> RandomRouteProblems(int count);

}  // namespace wex::testing
