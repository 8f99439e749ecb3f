/*
 * Tests the map grid and the queue that gives zombies their routes. The grid tests load maps of
 * single-letter cells and check which cells suit zombies, the player, bonuses or entry from an
 * edge. The Planner tests put zombies in the queue, let FrameStep or whole frames serve it, and
 * look at who got a route and where it ends. A frame serves at most five requests, so several
 * tests detect wasted or repeated requests by whether a newcomer is served in time.
 */
#include <cmath>
#include <numbers>

#include "platform/physics/physics.h"
#include "playfield/arena.h"
#include "session/level.h"

namespace wex::testing {
namespace {

using Edge = DontDestroy::DONT_DESTROY_GRID_EDGE;
using GridTest = Arena;

// Makes a map of the full grid size with the same cell everywhere, so that a search can succeed
// only if that kind of cell is allowed.
MapRows Filled(char cell) { return {kGridRows, std::string(kGridColumns, cell)}; }

// Only the background's size matters, not its centre at {3, 3}. 18 by 10 units over 45 columns and
// 20 rows make cells of 0.4 by 0.5, so the first centre is -9 + 0.2 = -8.8 across and 5 - 0.25 =
// 4.75 up. Rows count downwards from the top.
TEST_F(GridTest, CellsLieAboutTheOriginWhereverTheBackgroundIs) {
  Store().CalculateGrid(Rect::Around({3, 3}, {18, 10}));
  EXPECT_LT(Distance(Store().GetLocationPoint(0, 0), {-8.8f, 4.75f}), 1e-4);
  EXPECT_LT(Distance(Store().GetLocationPoint(44, 19), {8.8f, -4.75f}), 1e-4);
  EXPECT_EQ(Store().GetMapXAndY(0, 0), (IntPoint{22, 10}));
  EXPECT_EQ(Store().GetMapXAndY(-9, 4.99f), (IntPoint{0, 0}));
  // The right and top borders, x = 9 and y = 5, already lie outside the grid.
  EXPECT_FALSE(Store().GetMapXAndY(9, 0));
  EXPECT_FALSE(Store().GetMapXAndY(0, 5));
  EXPECT_FALSE(Store().IsValidMapPosition(Store().GetMapXAndY(-9, -5), false));
}

TEST_F(GridTest, EachKindOfCellServesItsOwn) {
  // 'P' and 'V' are the mixed kinds: 'P' serves zombies but not the player or a bonus, 'V' the
  // reverse. Both allow friendlies and entry from an edge.
  const struct {
    char cell;
    bool zombies, player, valid, validAmongBuildings, friendlies, entry;
  } cases[] = {{'-', true, true, true, true, true, true},
               {'X', false, false, false, false, false, false},
               {'P', true, false, true, false, true, true},
               {'W', false, false, false, false, false, false},
               {'V', false, true, false, false, true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.cell);
    Store().SetGridMap(Filled(each.cell));
    EXPECT_EQ(Store().GetRandomValidMapLocation(false).has_value(), each.zombies);
    EXPECT_EQ(Store().GetRandomValidMapLocation(true).has_value(), each.player);
    EXPECT_EQ(Store().GetValidBonusPosition(0).has_value(), each.player);
    EXPECT_EQ(Store().IsValidMapPosition(IntPoint{3, 3}, false), each.valid);
    EXPECT_EQ(Store().IsValidMapPosition(IntPoint{3, 3}, true), each.validAmongBuildings);
    EXPECT_EQ(Store().IsValidMapPositionForFriendlies(IntPoint{3, 3}, false), each.friendlies);
    EXPECT_EQ(Store().GetRandomLocationOnOutsideEdge(Edge::ANY).has_value(), each.entry);
  }
  // 'X', 'P' and 'W' have no cell for the player, which accounts for three messages.
  EXPECT_EQ(Logged("no cell for player or bonus"), 3);
  EXPECT_FALSE(Store().SetGridMap({}));
  // The last map offered entries everywhere, so a refused empty map must not leave it in use.
  EXPECT_FALSE(Store().GetRandomLocationOnOutsideEdge(Edge::TOP));
}

TEST_F(GridTest, DrawsFindTheOnlyCellThatFits) {
  MapRows map = Filled('X');
  // Maps are indexed by row and then column, while an IntPoint holds the column first: map[7][0]
  // is {0, 7}.
  map[7][0] = 'P';
  map[19][9] = map[0][44] = '-';
  Store().SetGridMap(map);
  EXPECT_EQ(Store().GetRandomLocationOnOutsideEdge(Edge::LEFT), (IntPoint{0, 7}));
  EXPECT_EQ(Store().GetRandomLocationOnOutsideEdge(Edge::BOTTOM), (IntPoint{9, 19}));
  EXPECT_EQ(Store().GetRandomLocationOnOutsideEdge(Edge::RIGHT), (IntPoint{44, 0}));

  map[19][9] = 'X';
  Store().SetGridMap(map);
  // Cells are now 60 / 45 by 34 / 20 units, so the corner cell {44, 0} has its centre at about
  // {29.3, 16.15}. The 'P' cell does not suit a bonus.
  Store().CalculateGrid(Rect::Around({}, {60, 34}));
  EXPECT_FALSE(Store().GetValidBonusPosition(0)) << "the one free cell is outside the extent";
  EXPECT_EQ(Logged("no cell for a bonus"), 1);

  // Gives the search one cell that is free and also inside the extent.
  map[3][12] = '-';
  Store().SetGridMap(map);
  EXPECT_EQ(Store().GetValidBonusPosition(0), Vec3(Store().GetLocationPoint(12, 3)));
  // The placement message is absent at level 0 and appears once at level 1.
  EXPECT_EQ(Logged("pip: "), 0);
  Store().CurrentGameLevel = 1;
  Store().GetValidBonusPosition(0);
  EXPECT_EQ(Logged("DD::GVBP, Section 2, 2nd, pip: x: 12, y: 3, pos: 0"), 1);
}

// Adds helpers for zombies that wait in the route queue.
class Planner : public Arena {
 protected:
  // The status is set before queueing, and the friendly flag decides which zombies are served
  // first.
  static Zombie& Waiting(Status status, bool friendly = false, Vec2 at = {0, 0}) {
    Zombie& zombie = Put(at);
    zombie.SetZombieStatus(status);
    Store().AddZombieToPathQueue(zombie, friendly);
    return zombie;
  }
  static int WithRoutes() {
    int count = 0;
    for (const auto& each : platform::FindAllOfType<Zombie>())
      count += !each->CurrentRoute().empty();
    return count;
  }
  static bool LeadsTo(const Zombie& zombie, Vec2 point) {
    // A route is stored from its end backwards, so element 0 is the destination. at() throws if
    // there is no route yet.
    const Location& end = zombie.CurrentRoute().at(0);
    return Store().GetMapXAndY(point.x, point.y) == IntPoint{end.X, end.Y};
  }
};

// The friendly ones join last but go first: two of them and three others use up the first frame's
// five, and the second frame serves the other three. The one without prey must not take up any of
// the five.
TEST_F(Planner, ServesFiveAFrameAndTheFriendlyFirst) {
  for (int i = 0; i < 6; ++i) Waiting(Status::LOOKING_FOR_PLAYER);
  Waiting(Status::CHASING_ZOMBIES, true).GetTargetZombie(false);
  Waiting(Status::CHASING_ZOMBIES, true).GetTargetZombie(false);
  Waiting(Status::CHASING_ZOMBIES, true);  // without prey it waits, at no cost
  Store().FrameStep();
  EXPECT_EQ(WithRoutes(), 2 + 3);
  Store().FrameStep();
  EXPECT_EQ(WithRoutes(), 2 + 6);
}

TEST_F(Planner, AttackersKeepTheirTurnAndThoseOutOfPlayLoseIt) {
  Zombie& attacker = Waiting(Status::ATTACKING_PROPERTY);
  for (int i = 0; i < 10; ++i) Waiting(Status::ATTACKING_PROPERTY).Object().SetActive(false);
  // A budget of 11 reaches every queued zombie. The attacker gets no route but keeps its place,
  // and the ten inactive ones drop out.
  Store().CalculatePathsForZombies(11);
  EXPECT_EQ(WithRoutes(), 0);
  attacker.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
  Waiting(Status::LOOKING_FOR_PLAYER);
  // The attacker was not queued again, so its route here shows that its place was kept. Ten
  // leftover entries could have used up this frame's five.
  Store().FrameStep();
  EXPECT_EQ(WithRoutes(), 2);
}

TEST_F(Planner, AChaserThatCannotSetOffHoldsOnePlaceInTheQueue) {
  const Vec2 westernmost = Store().GetLocationPoint(0, 10);
  // Hemmed in on blocked ground, or just beyond the map's edge.
  for (const Vec2 stand : {Vec2(Store().GetLocationPoint(10, 10)), westernmost - Vec2{2, 0}}) {
    MapRows map = OpenGround();
    for (int row = 9; row <= 11; ++row) map[row].replace(9, 3, "XXX");
    Store().SetGridMap(map);
    Zombie& stuck = Put(stand);
    stuck.senses.detectionDistance = 4;
    // Rotation 0 faces up and positive angles turn counter-clockwise, so -60 points the zombie at
    // the player placed at {3, 1.7}. That is about 3.4 units away, within the detection distance
    // of 4.
    stuck.Object().Child(Zombie::kRotatorIndex).SetRotation(-60);
    stuck.SetZombieStatus(Status::CHASING_PLAYER);
    Hero().Object().SetPosition(stand + Vec2{3, 1.7f});
    // Gives the stuck zombie many chances to ask again. If each request took a place of its own,
    // they would crowd out the newcomer below.
    RunFrames(120);
    ASSERT_EQ(stuck.CurrentStatus(), Status::CHASING_PLAYER);

    // Served within the budget of a frame, unless the other one's requests stand in the way.
    const Zombie& next = Waiting(Status::LOOKING_FOR_PLAYER, false, {5, 5});
    RunFrames(2);
    EXPECT_FALSE(next.CurrentRoute().empty()) << stand.x;
    Flock().Reset(true);
  }
}

TEST_F(Planner, ZombiesThatSeeABuildingInFrontOfThePlayerAskForOneRouteToIt) {
  // More than two frames can serve at five each, so repeated requests from all twelve would hold
  // up the newcomer.
  constexpr int kZombies = 12;
  Hero().Object().SetPosition({0, 0});
  // Above the player, so that no figure overlaps its post or the player.
  const auto outwards = [](int i) {
    // Spreads the directions over the upper half circle, 15 degrees apart, from 7.5 to 172.5.
    const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kZombies;
    return Vec2{std::cos(angle), std::sin(angle)};
  };
  for (int i = 0; i < kZombies; ++i) {
    SceneObject& post = platform::CreateObject("Post", outwards(i) * 2).SetTag("Property");
    post.Add<platform::BoxCollider>(Vec2{0.6f, 0.6f});
  }
  RunFrames();
  for (int i = 0; i < kZombies; ++i) {
    // Each zombie stands at distance 4 with its post at 2 and the player at 0, all on one line, so
    // the post comes first in its view. The rotation turns it inwards.
    Zombie& zombie = Put(outwards(i) * 4);
    zombie.senses.detectionDistance = 5;
    zombie.Object()
        .Child(Zombie::kRotatorIndex)
        .SetRotation(std::atan2(outwards(i).x, -outwards(i).y) * 180 / std::numbers::pi_v<float>);
    zombie.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
  }
  for (const Vec2 stand : {Vec2{-6, -3}, Vec2{6, -3}}) {
    RunFor(0.5s);
    const Zombie& next = Waiting(Status::LOOKING_FOR_PLAYER, false, stand);
    RunFrames(2);
    EXPECT_FALSE(next.CurrentRoute().empty()) << "its request waits behind theirs";
  }
}

// Water fills columns 0 to 7 in every row. The zombie starts in column 2 and has to reach column
// 8, the first dry one.
TEST_F(Planner, AZombieLeftInMidWaterFindsItsWayAshore) {
  MapRows map = OpenGround();
  for (std::string& row : map) row.replace(0, 8, 8, kWaterCell);
  Store().SetGridMap(map);
  const Zombie& zombie = Put(Store().GetLocationPoint(2, 10));
  RunUntil([&] { return PlaceOf(zombie).x >= Store().GetLocationPoint(8, 10).x; });
}

TEST_F(Planner, ALowerPursuitPercentageMeansMorePursuit) {
  // The choice is random, so each case has a range. At 100 percent up to two hits are allowed,
  // since another destination can fall on the player's cell by chance. A zombie already chasing
  // ignores the percentage.
  const struct {
    int percent;
    Status status;
    int fewest, most;
  } cases[] = {{0, Status::LOOKING_FOR_PLAYER, 95, 100},
               {50, Status::LOOKING_FOR_PLAYER, 35, 65},
               {100, Status::LOOKING_FOR_PLAYER, 0, 2},
               {100, Status::CHASING_PLAYER, 100, 100}};
  Zombie& zombie = Put({0, 0});
  for (const auto& each : cases) {
    Store().GameLevels[0].PursuitPercent = each.percent;
    zombie.SetZombieStatus(each.status);
    int pursuits = 0;
    for (int i = 0; i < 100; ++i) {
      // Drops the old route and asks for a new one, so that each round makes a fresh choice.
      zombie.ResetPath(Zombie::RouteRequest::NORMAL);
      Store().FrameStep();
      pursuits += LeadsTo(zombie, PlaceOf(Hero()));
    }
    EXPECT_GE(pursuits, each.fewest) << each.percent;
    EXPECT_LE(pursuits, each.most) << each.percent;
  }
}

TEST_F(Planner, ABuildingIsATargetOnlyWhileItStands) {
  // Keeps the general pursuit of the player out of the result, so that a route to the house comes
  // from GoAfterProperty.
  Store().GameLevels[0].PursuitPercent = 100;
  Property& house = PutHouse({0, 5});
  Zombie& zombie = Put({0, 0});
  zombie.senses.detectionDistance = 6;
  ASSERT_TRUE(zombie.GoAfterProperty());
  Store().FrameStep();
  EXPECT_TRUE(LeadsTo(zombie, PlaceOf(house)));

  // Once the house has fallen, the next request must send the zombie back to looking for the
  // player instead of to the rubble.
  house.AdjustHealth(-100);
  zombie.ResetPath(Zombie::RouteRequest::NORMAL);
  Store().FrameStep();
  EXPECT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER);
}

}  // namespace
}  // namespace wex::testing
