#include "playfield/routes/search.h"

#include <gtest/gtest.h>

#include "services/wex_helper.h"
#include "support/plain_route_search.h"

namespace wex::testing {
namespace {

const MapRows kOpenGround(kGridRows, std::string(kGridColumns, kFreeCell));

std::string CellsOf(const Route& route) {
  std::string text;
  for (const Location& cell : route) {
    text += "(" + std::to_string(cell.X) + "," + std::to_string(cell.Y) + ")";
  }
  return text;
}

TEST(RouteSearch, RunsFromTheTargetBackToTheStart) {
  EXPECT_EQ(CellsOf(SearchRoute(kOpenGround, {0, 0}, {3, 0}, false)), "(3,0)(2,0)(1,0)(0,0)");
  EXPECT_EQ(CellsOf(SearchRoute(kOpenGround, {0, 0}, {3, 3}, false)), "(3,3)(2,2)(1,1)(0,0)");
  EXPECT_EQ(CellsOf(SearchRoute(kOpenGround, {5, 5}, {8, 2}, false)), "(8,2)(7,3)(6,4)(5,5)");
  EXPECT_EQ(CellsOf(SearchRoute(kOpenGround, {5, 5}, {5, 5}, false)), "(5,5)");
  EXPECT_EQ(CellsOf(SearchRoute(kOpenGround, {0, 20}, {0, 19}, false)), "(0,19)(0,20)");
  EXPECT_EQ(CellsOf(SearchRoute({}, {0, 0}, {3, 0}, false)), "");

  const Route route = SearchRoute(kOpenGround, {0, 0}, {2, 0}, false);
  EXPECT_EQ(route[0].Parent, &route[1]);
  EXPECT_EQ(route[2].Parent, nullptr);
  EXPECT_EQ(route[1].ToString(), "X: 1, Y: 0, F: 2, G: 1, H: 1");
}

TEST(RouteSearch, EndsAtTheLastCellTriedUnlessTheWallHasAGap) {
  MapRows map = kOpenGround;
  for (std::string& row : map) row[5] = kObstacleCell;
  const Route walledIn = SearchRoute(map, {2, 2}, {8, 2}, false);
  EXPECT_EQ(walledIn.size(), 19U);
  EXPECT_TRUE(CellsOf(walledIn).starts_with("(0,19)"));

  map[10][5] = kBuildingCell;
  const Route through = SearchRoute(map, {2, 2}, {8, 2}, false);
  EXPECT_EQ(through.size(), 18U);
  EXPECT_TRUE(WexHelper::GetFirstWhichMatchesXAndY(through, {5, 10}));
  EXPECT_EQ(CellsOf(SearchRoute(map, {2, 2}, {8, 2}, true)), CellsOf(walledIn))
      << "a friendly route keeps out of buildings";
}

TEST(RouteSearch, GivesExactlyTheRoutesOfThePlainLists) {
  for (const auto& [map, start, target, friendly] : RandomRouteProblems(2000)) {
    const Route fast = SearchRoute(map, start, target, friendly);
    const Route plain = SearchPlainLists(map, start, target, friendly);
    ASSERT_EQ(CellsOf(fast), CellsOf(plain));
    ASSERT_EQ(fast.front().ToString(), plain.front().ToString());
  }
}

}  // namespace
}  // namespace wex::testing
