// The shipped levels, against the rules that the game relies on.

#include <gmock/gmock.h>

#include <set>

#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/veg.h"
#include "services/dont_destroy.h"
#include "session/level.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using platform::FindAllOfType;
using platform::MaskOf;
using Cell = std::pair<int, int>;

constexpr int kLevels = 5;
// An index into GameLevels, where "Two Bridges" is the second name.
constexpr int kTwoBridges = 1;

/// All that can be reached from `start` by steps to the side, up and down.
std::set<Cell> Flood(Cell start, const std::function<bool(Cell)>& open) {
  // The start is taken as reached without asking `open`, so a caller who doubts it must test it
  // first. Cells are marked when queued, not when visited, which keeps a cell from being queued
  // twice. The search ends only if `open` bounds the area.
  std::set<Cell> reached{start};
  for (std::vector<Cell> todo{start}; !todo.empty();) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    for (const Cell& next : {Cell{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (!reached.contains(next) && open(next)) {
        reached.insert(next);
        todo.push_back(next);
      }
    }
  }
  return reached;
}

class ShippedLevel : public Play, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { StartLevel(GetParam()); }

  static const Level& Record() { return DontDestroy::Instance->GameLevels.at(GetParam()); }
  static Vec2 CentreOf(Cell cell) {
    return DontDestroy::Instance->GetLocationPoint(cell.first, cell.second);
  }
  static Cell CellAt(Vec2 point) {
    const auto cell = DontDestroy::Instance->GetMapXAndY(point.x, point.y);
    // A point off the map becomes {-1, -1}, which At reads as 'X', so it counts as barred.
    return cell ? Cell{cell->x, cell->y} : Cell{-1, -1};
  }
  /// Off the map is an obstacle.
  static char At(Cell cell) {
    const auto [x, y] = cell;
    // A cell is column first, but the map is indexed row first.
    return x < 0 || x >= Level::kColumns || y < 0 || y >= Level::kRows ? 'X' : Record().Map[y][x];
  }
  static bool IsBarred(Cell cell) { return At(cell) == 'X' || At(cell) == 'W'; }
  static void ForEachCell(const std::function<void(Cell)>& check) {
    for (int row = 0; row < Level::kRows; ++row) {
      for (int column = 0; column < Level::kColumns; ++column) {
        SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
        check({column, row});
      }
    }
  }
};

using Levels = Play;

TEST_F(Levels, ComeInOrderOfDifficultyEachWithItsVillageAndBonuses) {
  using ::testing::Contains;
  using enum Bonus::TypeOfBonus;
  // Whichever level is started, the list holds them all.
  StartLevel(0);
  const auto& levels = DontDestroy::Instance->GameLevels;
  EXPECT_EQ(DontDestroy::Instance->BackgroundSprites.size(), levels.size() + 1);
  EXPECT_EQ(Logged("Level::ParseLevel"), 0);

  std::vector<std::string> names;
  // One above 100, so that the first level may have the full percentage.
  int easier = 101;
  for (const Level& level : levels) {
    SCOPED_TRACE(level.Name);
    names.push_back(level.Name);
    // The exchange hands back the previous level's percentage while storing this one's.
    // Percentages of 90 and 80 would be compared as 90 < 101, then 80 < 90; equal neighbours fail.
    EXPECT_LT(level.PursuitPercent, std::exchange(easier, level.PursuitPercent));
    EXPECT_EQ(level.Churches.size(), 1U);
    EXPECT_EQ(level.Wells.size(), 1U);
    EXPECT_THAT(level.Houses.size(), ::testing::AnyOf(1U, 2U, 3U));
    EXPECT_FALSE(level.OrangeTrees.empty()) << "one of them carries the trees' sound";
    EXPECT_THAT(level.ApprovedBonusList, ::testing::IsSupersetOf({HEALTH, MONEY_BAG}));
    EXPECT_THAT(level.ApprovedBonusList, ::testing::Not(Contains(UNKNOWN)));
  }
  EXPECT_THAT(names, ::testing::ElementsAre("Market Square", "Two Bridges", "Two Ramps",
                                            "York Hill", "Eyebrows"));
}

TEST_P(ShippedLevel, FillsTheViewAndKeepsZombiesFromUnderTheHud) {
  const Rect bounds = platform::Find("Background")->Get<platform::SpriteRenderer>()->Bounds();
  // The view is 30 units high and 16:9, so half its width is 15 * 16 / 9 = 26.667.
  EXPECT_LT(Distance(bounds.Min(), Vec2{-26.667f, -15}), 0.01f);
  EXPECT_LT(Distance(bounds.Max(), Vec2{26.667f, 15}), 0.01f);
  ForEachCell([](Cell cell) {
    const auto [column, row] = cell;
    // In the top five rows the open cells end two columns sooner: column 38 may be open in row 5
    // but must be 'X' in row 4.
    EXPECT_TRUE(At(cell) == 'X' || column < (row <= 4 ? 38 : 40));
  });
}

TEST_P(ShippedLevel, IsEnteredFromOutsideWithARouteToEverything) {
  const auto& areas = Record().SpawnAreas;
  ASSERT_EQ(areas.size(), 3U);
  // The order is fixed as left, top, bottom, and each area lies wholly beyond its edge of the
  // view.
  EXPECT_LT(areas[0].maxX, -26.7f);
  EXPECT_GT(areas[1].minY, 15);
  EXPECT_LT(areas[2].maxY, -15);

  const auto walkable = [](Cell cell) { return At(cell) == '-' || At(cell) == 'P'; };
  const auto reached = Flood(CellAt(Hero().Object().Position().Xy()), walkable);
  std::vector<int> top;
  int left = 0;
  int bottom = 0;
  ForEachCell([&](Cell cell) {
    // Holds both ways: a walkable pocket cut off from the hero fails just as a leak would. Trees
    // are neither walkable nor barred.
    EXPECT_EQ(reached.contains(cell), walkable(cell));
    const auto [column, row] = cell;
    // Leaves the open cells of the left column, the top row and the bottom row. The right edge is
    // no entrance. A corner counts for both of its edges.
    if (IsBarred(cell) || (column > 0 && row > 0 && row < Level::kRows - 1)) return;
    EXPECT_EQ(At(cell), '-');
    if (row == 0) top.push_back(column);
    left += column == 0;
    bottom += row == Level::kRows - 1;
  });
  if (GetParam() == kTwoBridges) {
    // Two gaps of four columns each; this level is not asked for a way in from the left or from
    // below.
    EXPECT_THAT(top, ::testing::ElementsAre(7, 8, 9, 10, 30, 31, 32, 33));
  } else {
    EXPECT_TRUE(left > 0 && !top.empty() && bottom > 0);
  }
}

TEST_P(ShippedLevel, HasItsWallsBuildingsAndTreesWhereItsMapSays) {
  std::set<Cell> trees;
  for (const auto& tree : FindAllOfType<Veg>())
    trees.insert(CellAt(tree->Object().Position().Xy()));
  for (const auto& building : FindAllOfType<Property>()) {
    EXPECT_EQ(At(CellAt(building->Object().Position().Xy())), 'P');
  }
  ForEachCell([&](Cell cell) {
    const auto meets = [&](const char* layer, Vec2 size) {
      return !platform::OverlapRect(Rect::Around(CentreOf(cell), size), MaskOf(layer)).empty();
    };
    // Compared for equality, so a missing wall fails and so does one that reaches too far into an
    // open cell.
    EXPECT_EQ(meets("Wall", {1.1f, 1.4f}), IsBarred(cell));
    EXPECT_EQ(trees.contains(cell), At(cell) == 'V');
    // A zombie that is sent to a building's cell must come up against that building.
    EXPECT_TRUE(At(cell) != 'P' || meets("Buildings", {1.2f, 2}));
    // The probe is tiny because a building may overlap the edges of neighbouring cells, though not
    // their centres.
    EXPECT_TRUE(At(cell) == 'P' || !meets("Buildings", {0.1f, 0.1f}));
  });
}

TEST_P(ShippedLevel, LetsThePlayerReachEveryBonusAndNoBarredCell) {
  // Here a Cell counts steps from the start and not map cells: eight steps make one unit, so {8,
  // 0} is one unit to the right.
  constexpr float kStep = 0.125f;
  constexpr float kBonusReach = 1;
  const Rect body = Hero().Object().Get<platform::Collider>()->Bounds();
  const auto pointOf = [&](Cell step) {
    return body.Centre() + Vec2{1.0f * step.first, 1.0f * step.second} * kStep;
  };
  // Tries the whole body at that spot, not just its centre. The screen extent also bounds the
  // flood, which would otherwise run on for ever over open ground.
  const auto fits = [&](Cell step) {
    return DontDestroy::Instance->IsInScreenExtent(pointOf(step)) &&
           platform::OverlapRect(Rect::Around(pointOf(step), body.Size()),
                                 MaskOf("Wall") | MaskOf("Buildings") | MaskOf("Trees"))
               .empty();
  };
  // Flood does not test its start, so it is done here.
  ASSERT_TRUE(fits({0, 0})) << "the player starts inside something";

  std::set<Cell> withinReach;
  for (const Cell& step : Flood({0, 0}, fits)) {
    const Vec2 point = pointOf(step);
    const auto [column, row] = CellAt(point);
    ASSERT_FALSE(IsBarred({column, row})) << "at " << point.x << ", " << point.y;
    // A bonus less than one unit away can lie in the next column, so the cells on both sides are
    // tried too.
    for (const Cell& cell : {Cell{column, row}, {column - 1, row}, {column + 1, row}}) {
      if (Distance(point, CentreOf(cell)) < kBonusReach) withinReach.insert(cell);
    }
  }
  ForEachCell([&](Cell cell) {
    if (IsBarred(cell) || At(cell) == 'P') return;
    // Cells whose centre is outside the screen extent are excused.
    EXPECT_TRUE(withinReach.contains(cell) ||
                !DontDestroy::Instance->IsInScreenExtent(CentreOf(cell)));
  });
}

// The end of the range is excluded, so the indices are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Each, ShippedLevel, ::testing::Range(0, kLevels));

}  // namespace
}  // namespace wex::testing
