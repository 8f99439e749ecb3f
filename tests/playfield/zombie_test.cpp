#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "playfield/arena.h"
#include "services/sound_manager.h"

namespace wex::testing {
namespace {

using Zombies = Arena;
using platform::Animator;

Vec2 FacingOf(const Zombie& zombie) {
  const auto animator = zombie.Object().Get<Animator>();
  return {animator->GetFloat("X"), animator->GetFloat("Y")};
}

bool Swings(const Zombie& zombie) { return zombie.Object().Get<Animator>()->GetBool("IsKilling"); }

TEST_F(Zombies, WalkTheirRoutesFromCentreToCentreAndAskForTheNext) {
  Zombie& zombie = Put(Store().GetLocationPoint(10, 10));
  RunFrames(3);
  zombie.SetZombieRoute({{.X = 11, .Y = 9}, {.X = 11, .Y = 10}, {.X = 10, .Y = 11}});
  const std::pair<IntPoint, Vec2> legs[] = {
      {{10, 11}, {0, -1}}, {{11, 10}, {1, 1}}, {{11, 9}, {0, 1}}};
  for (const auto& [cell, facing] : legs) {
    const Vec2 centre = Store().GetLocationPoint(cell.x, cell.y);
    RunUntil([&] { return Distance(PlaceOf(zombie), centre) < 0.3f; }, 2s);
    EXPECT_EQ(FacingOf(zombie), facing);
    RunUntil([&] { return Distance(PlaceOf(zombie), centre) < 0.04f; }, 1s);
  }
  RunFrames(3);
  EXPECT_EQ(zombie.CurrentRoute().back().Y, 9);
  EXPECT_EQ(Session().AmountOfZombiesWalking(), 1);
}

TEST_F(Zombies, WanderWithoutARouteButNotOntoWater) {
  MapRows island(kGridRows, std::string(kGridColumns, kWaterCell));
  for (int row = 4; row < 8; ++row) island[row].replace(8, 5, "-----");
  Store().SetGridMap(island);
  Zombie& zombie = Put(Store().GetLocationPoint(10, 6));
  RunFrames(3);
  zombie.SetZombieRoute({});
  EXPECT_EQ(Logged("unable to get a path"), 1);
  float walked = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    const Vec2 from = PlaceOf(zombie);
    RunFrames();
    walked += Distance(from, PlaceOf(zombie));
    ASSERT_TRUE(Store().IsValidMapPosition(Store().GetMapXAndY(from.x, from.y), false));
  }
  EXPECT_GT(walked, 10);
}

TEST_F(Zombies, SeeThePlayerOnlyAheadNearAndUnhidden) {
  Zombie& zombie = Put({});
  zombie.senses.detectionDistance = 4;
  const auto reactionTo = [&](Vec2 player) {
    zombie.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
    zombie.Object().Child(Zombie::kRotatorIndex).SetRotation(0);
    Hero().Object().SetPosition(player);
    zombie.LookingForPlayer();
    return zombie.CurrentStatus();
  };
  EXPECT_EQ(reactionTo({0, 4}), Status::CHASING_PLAYER);
  EXPECT_EQ(reactionTo(Vec2{0, 3}.Rotated(70)), Status::CHASING_PLAYER);
  EXPECT_EQ(reactionTo(Vec2{0, 3}.Rotated(80)), Status::LOOKING_FOR_PLAYER);
  EXPECT_EQ(reactionTo({0, 6}), Status::LOOKING_FOR_PLAYER) << "beyond the ray";

  SceneObject& inTheWay = platform::CreateObject("Post", {0, 2}).SetTag("Veg");
  inTheWay.Add<platform::BoxCollider>();
  EXPECT_EQ(reactionTo({0, 4}), Status::LOOKING_FOR_PLAYER);
  inTheWay.SetTag("Property");
  EXPECT_EQ(reactionTo({0, 4}), Status::HEADING_TO_TARGET_LOCATION);
  EXPECT_EQ(zombie.CurrentTarget(), Ref(inTheWay));

  inTheWay.SetTag("Veg");
  zombie.OnContactBegin({.other = inTheWay});
  EXPECT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER) << "a tree puts it off";
}

TEST_F(Zombies, PutOffByATreeOnTheWayToABuildingAskForANewRoute) {
  Zombie& zombie = Put({});
  RunFrames(3);
  zombie.SetZombieStatus(Status::HEADING_TO_TARGET_LOCATION);
  Send(zombie, {8, 0});
  SceneObject& tree = platform::CreateObject("Tree", {1, 0}).SetTag("Veg");
  zombie.OnContactBegin({.other = tree});
  ASSERT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER);
  EXPECT_TRUE(zombie.CurrentRoute().empty());
  RunFrames(2);
  EXPECT_FALSE(zombie.CurrentRoute().empty());
}

TEST(ZombieFacing, TheRotatorsDiagonalsAreWide) {
  using enum Direction;
  const std::pair<float, Player::TypeOfDirection> cases[] = {
      {10, UP},          {10.5f, UP_LEFT}, {100, LEFT},     {170, DOWN_LEFT}, {190, DOWN},
      {260, DOWN_RIGHT}, {280, RIGHT},     {350, UP_RIGHT}, {350.5f, UP}};
  for (const auto& [angle, facing] : cases) EXPECT_EQ(Zombie::CalculateDirection(angle), facing);
}

TEST_F(Zombies, StrikeABuildingOnContactThenEverySoOftenUntilItFalls) {
  Property& house = PutHouse({});
  Zombie& zombie = Put({-5, 0});
  Send(zombie, {3, 0});
  RunUntil([&] { return zombie.CurrentStatus() == Status::ATTACKING_PROPERTY; });
  EXPECT_EQ(house.health, 89);
  EXPECT_TRUE(Swings(zombie));
  RunFor(1.2s);
  EXPECT_EQ(house.health, 89);
  const int objects = platform::TakeCensus().objects;
  RunFor(0.1s);
  EXPECT_EQ(house.health, 78);
  EXPECT_EQ(FacingOf(zombie).x, 1);
  EXPECT_EQ(platform::TakeCensus().objects, objects) << "it reuses its dust";

  RunUntil([&] { return house.health == 0; });
  EXPECT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER);
  EXPECT_FALSE(Swings(zombie));
  RunFrames(2);
  EXPECT_FALSE(zombie.CurrentRoute().empty());
}

TEST_F(Zombies, LeaveAWallForThePlayerAndReturnWhenItStillBlocksThem) {
  Property& house = PutHouse({});
  Zombie& zombie = Put({-5, 0.7f});
  Send(zombie, {3, 0.7f});
  RunUntil([&] { return zombie.CurrentStatus() == Status::ATTACKING_PROPERTY; });
  RunFor(0.5s);
  zombie.senses.detectionDistance = 5;
  Hero().Object().SetPosition(PlaceOf(zombie) + Vec2{0.3f, -4});
  zombie.Object().Child(Zombie::kRotatorIndex).SetRotation(220);
  ASSERT_TRUE(zombie.GoAfterPlayer());
  EXPECT_EQ(zombie.CurrentStatus(), Status::CHASING_PLAYER);

  Hero().Object().SetPosition({18, -11});
  Store().normalZombiesToCalculatePathsForEachFrame = 0;
  zombie.speed = zombie.normalSpeed = 0.001f;
  Send(zombie, {3, 0.7f});
  zombie.normalSpeed = 2;
  EXPECT_FALSE(Swings(zombie));
  const int health = house.health;
  RunUntil([&] { return house.health < health; }, 3s);
  EXPECT_EQ(zombie.CurrentStatus(), Status::ATTACKING_PROPERTY);
}

TEST_F(Zombies, DoNotStrikeFromAfarAtAWallTheyLeftWhileItWasHidden) {
  Property& house = PutHouse({});
  Zombie& zombie = Put({-5, 0});
  Send(zombie, {3, 0});
  RunUntil([&] { return zombie.CurrentStatus() == Status::ATTACKING_PROPERTY; });
  house.Object().SetActive(false);
  zombie.Object().SetPosition({-9, 0});
  zombie.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
  zombie.normalSpeed = 0.001f;
  house.Object().SetActive(true);
  const int health = house.health;
  RunFor(3s);
  EXPECT_EQ(house.health, health);
}

TEST_F(Zombies, SpendALifeOnThePlayerUnlessThePlayerFlashes) {
  PutBystander();
  Zombie& ordinary = Put(PlaceOf(Hero()));
  RunFrames(3);
  EXPECT_EQ(ordinary.CurrentStatus(), Status::DEAD);
  EXPECT_EQ(Hero().health, 90);

  Zombie& super = Put(PlaceOf(Hero()), true);
  RunFrames(3);
  EXPECT_EQ(super.LivesLeft(), 4);
  EXPECT_EQ(Hero().health, 78);

  Hero().SetFlashing(Player::FLASHING::YES);
  Zombie& harmless = Put(PlaceOf(Hero()));
  RunFrames(3);
  EXPECT_EQ(harmless.LivesLeft(), 1);
  EXPECT_EQ(Hero().health, 78);

  for (Zombie* each : {&ordinary, &super}) each->OnContactEnd({.other = Hero().Object()});
  EXPECT_EQ(ordinary.speed, 0) << "the dead stay where they fell";
  EXPECT_EQ(super.speed, 3) << "a blow leaves it at a jog";
  super.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
  RunFrames();
  EXPECT_EQ(super.speed, super.normalSpeed);
}

TEST_F(Zombies, OnTheChaseTrampleOthersAndEachOther) {
  PutBystander();
  Zombie& chaser = PutBystander({});
  chaser.SetZombieStatus(Status::CHASING_PLAYER);
  Zombie& trampled = Put({0.5f, 0}, true);
  RunFrames(3);
  EXPECT_EQ(trampled.LivesLeft(), 0);
  EXPECT_EQ(chaser.LivesLeft(), 1);

  Zombie& rival = Put({9, 0});
  rival.SetZombieStatus(Status::CHASING_PLAYER);
  rival.OnContactBegin({.other = chaser.Object()});
  EXPECT_EQ(rival.LivesLeft() + chaser.LivesLeft(), 0);
}

TEST_F(Zombies, DieOfATapStayDeadAndAreClearedAway) {
  PutBystander();
  Zombie& zombie = Put({});
  RunFrames(3);
  EXPECT_FALSE(zombie.CanZombieBeKilled({1900, 500})) << "under the HUD";
  Tap(zombie.Object());
  EXPECT_EQ(Score(), 50);
  EXPECT_EQ(LivesInPlay(), 1);

  zombie.OnContactBegin({.other = PutHouse({9, 9}).Object()});
  zombie.OnContactEnd({.other = Hero().Object()});
  zombie.SetZombieStatus(Status::LOOKING_FOR_PLAYER);
  zombie.KillZombie(Zombie::kDeathDelay);
  EXPECT_EQ(zombie.CurrentStatus(), Status::DEAD);
  EXPECT_EQ(zombie.speed, 0);
  EXPECT_EQ(Score(), 50);

  RunFor(3.1s);
  EXPECT_TRUE(zombie.Object().Active());
  RunFor(0.2s);
  EXPECT_EQ(zombie.ToString(),
            "Zombie: 'Zombie1', this is your life:\r\nGame Number: 1, Game Round: " +
                std::to_string(Store().GameRound) + ", SuperZombie: False, Reset: 1, INACTIVE\r\n");
}

TEST_F(Zombies, StandStillThroughAPauseAndGoOnAsTheyWere) {
  Zombie& zombie = Put({});
  Send(zombie, {9, 0});
  RunFor(0.5s);
  const auto body = zombie.Object().Get<platform::Body>();
  const Vec2 velocity = body->Velocity();
  const Vec2 place = PlaceOf(zombie);
  Flock().MoveOrStayPutZombies(false);
  RunFor(1s);
  EXPECT_EQ(PlaceOf(zombie), place);
  Flock().MoveOrStayPutZombies(true);
  EXPECT_EQ(body->Velocity(), velocity);
}

TEST_F(Zombies, GroanAtMostFiveAtOnceAndStopNobodyElsesSound) {
  SoundManager& sound = *SoundManager::Instance;
  Zombie& first = Put({-9, 0});
  for (int i = 0; i < 7; ++i) Put({static_cast<float>(i), 0});
  RunFrames(3);
  EXPECT_EQ(sound.CheckHowManySimilarClipsAreAlreadyPlaying(first.sounds.zombieWalkingAudio), 5);

  sound.KillAllSounds();
  for (int i = 0; i < 10; ++i) sound.PlaySingleInPool(first.sounds.puff, true);
  first.KillZombie(0);
  EXPECT_EQ(sound.CheckHowManySimilarClipsAreAlreadyPlaying(first.sounds.puff), 10);
  EXPECT_FALSE(first.Object().Active());
}

TEST_F(Zombies, KnowTheManoeuvresThatNoStateUses) {
  Zombie& zombie = PutBystander({});
  const auto heading = [&] { return zombie.Object().Get<platform::Body>()->Velocity(); };
  Hero().Object().SetPosition({0, 9});
  zombie.Pursue();
  EXPECT_EQ(heading(), (Vec2{0, zombie.speed}));

  platform::CreateObject("Post", {0, 1}).SetTag("Veg").Add<platform::BoxCollider>();
  zombie.Avoid();
  EXPECT_GT(heading().x, 1);

  zombie.waypoints = {{platform::CreateObject("A", {1, 0}), platform::CreateObject("B", {-9, 0})},
                      0};
  zombie.Pathing();
  zombie.Pathing();
  EXPECT_EQ(zombie.waypoints.pathNumber, 1);
  EXPECT_LT(heading().x, 0);

  EXPECT_TRUE(zombie.IsOnScreen() && zombie.ForwardDirectionOnScreen());
  EXPECT_TRUE(zombie.OutsideScreen({-99, 3}, true));
  EXPECT_EQ(PlaceOf(zombie), (Vec2{Store().GetScreenExtent(false).x, 0}));
}

}  // namespace
}  // namespace wex::testing
