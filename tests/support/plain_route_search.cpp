/*
 * Finds a route with two plain vectors, and makes the random maps to try it on. The search moves
 * one square per pass from the open list to the closed one, until the target is closed or nothing
 * is open, then follows the parents back from the last closed square to the start. The random
 * problems come from a fixed seed, so the same count gives the same problems.
 */
#include "support/plain_route_search.h"

#include <random>

#include "services/wex_helper.h"

namespace wex::testing {

Route SearchPlainLists(const MapRows& map, Location start, const Location& target, bool friendly) {
  std::vector<Location> open{start};
  std::vector<Location> closed;
  // Parents point into it.
  closed.reserve(kGridColumns * kGridRows + 1);
  // `g` counts passes, not steps from the start: squares opened in the third pass get a G of 3,
  // whatever their parent's G is.
  for (int g = 1; !open.empty(); ++g) {
    const Location* best = WexHelper::GetFirstMatchingF(open, WexHelper::GetLowestF(open));
    const Location& current = closed.emplace_back(*best);
    // `best` points into `open`, so its square is copied to `closed` before this erases it.
    open.erase(open.begin() + (best - open.data()));
    if (WexHelper::GetFirstWhichMatchesXAndY(closed, target)) break;
    for (Location next :
         WexHelper::GetWalkableAdjacentSquares(current.X, current.Y, map, friendly)) {
      if (WexHelper::GetFirstWhichMatchesXAndY(closed, next) ||
          WexHelper::GetFirstWhichMatchesXAndY(open, next)) {
        continue;
      }
      next.G = g;
      next.H = WexHelper::ComputeHScore(next.X, next.Y, target.X, target.Y);
      next.F = next.G + next.H;
      next.Parent = &current;
      open.insert(open.begin(), next);
    }
  }
  Route route;
  for (const Location* node = &closed.back(); node; node = node->Parent) {
    route.emplace_back(*node).Parent = nullptr;
  }
  return route;
}

std::vector<RouteProblem> RandomRouteProblems(int count) {
  std::mt19937 random(1);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const auto anyCell = [&] { return Location{.X = below(kGridColumns), .Y = below(kGridRows)}; };
  std::vector<RouteProblem> problems;
  for (int i = 0; i < count; ++i) {
    MapRows map(kGridRows, std::string(kGridColumns, kFreeCell));
    const int clutterPercent = below(50);
    for (std::string& row : map) {
      for (char& cell : row) {
        if (below(100) < clutterPercent) cell = "XWVP"[below(4)];
      }
    }
    problems.push_back({map, anyCell(), anyCell(), i % 4 == 0});
  }
  return problems;
}

}  // namespace wex::testing
