/*
 * Tests the spawner that hands out zombies from a pool of 250: how fast requested ones come out,
 * where they enter, what a dry pool does to requests and how the dead go back. The Spawner tests
 * place zombies through Put or the flock's create calls, let simulated time pass, then compare
 * figures on the map with lives in play. These two differ because a super zombie counts as five
 * lives. The Pool tests build a small scene on a slow device instead, where the flock is still
 * partly asleep and its gradual waking can be counted.
 */
#include <set>

#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"
#include "playfield/arena.h"
#include "scenes/game.h"
#include "scenes/playfield/playfield.h"
#include "scenes/run_long.h"
#include "session/level.h"

namespace wex::testing {
namespace {

using platform::FindAllOfType;
using Spawner = Arena;

// Counts zombies on the map. Waking pooled zombies does not raise it: with the whole flock enabled
// and nothing placed it is still 0.
int Placed() { return static_cast<int>(FindAllOfType<Zombie>().size()); }

// The checks sit just before and after the half-second marks: 0.45 s is too early, 0.55 s shows
// the first five, and 1.1 s shows the remaining three of the eight.
TEST_F(Spawner, ReleasesFiveEveryHalfSecond) {
  Flock().SetNumberOfZombies(8, 0);
  RunFor(0.45s);
  EXPECT_EQ(Placed(), 0);
  RunFor(0.1s);
  EXPECT_EQ(Placed(), 5);
  RunFor(0.55s);
  EXPECT_EQ(Placed(), 8);
  RunFor(1s);
  Flock().AddANumberOfZombies(2, false);
  RunFrames(2);
  EXPECT_EQ(Placed(), 10) << "an expired timer lets additions out at once";
}

// Eight super zombies keep the release going for eight steps. With five normal ones a step that
// makes 8 * 5 = 40, which leaves 104 - 40 = 64 waiting. The run ends at 0.3 s, before a
// half-second batch could add to them.
TEST_F(Spawner, ReleasesOnEveryStepWhileSuperZombiesArePending) {
  Hero().Object().SetPosition({});
  Flock().SetNumberOfZombies(104, 8);
  RunFor(0.3s);
  EXPECT_EQ(Placed(), 40 + 8);
  Flock().CreateZombieGhost();
  EXPECT_EQ(Flock().GetZombiesLeft(GlobalFlock::kZombieLives), 40 + 8 * 5);
  EXPECT_EQ(Flock().GetZombiesLeft(GlobalFlock::kGhosts), 1);
  EXPECT_NE(Flock().GetGlobalFlockInfo().find("Zombies: 64\r\n"), std::string::npos);
  // 40 normal lives, 8 * 5 super lives and the ghost make 81.
  EXPECT_EQ(LivesInPlay(), 81);
}

// Requests that meet an empty pool stay counted instead of being dropped. Twelve freed places then
// go to both super zombies and ten normal ones, so two normal ones keep waiting. The 238
// survivors, 10 new ones and 2 * 5 super lives add up to 258.
TEST_F(Spawner, ThoseAskedForWhileThePoolIsDryComeOutAsItRefills) {
  ASSERT_EQ(Flock().CreateNormalZombies(300, false), 250);
  Flock().MoveOrStayPutZombies(false);
  Flock().AddANumberOfZombies(12, false);
  Flock().AddANumberOfZombies(2, true);
  RunFor(1.1s);
  EXPECT_EQ(Flock().numberOfZombies, 12);
  EXPECT_EQ(Flock().numberOfSuperZombies, 2);

  const auto zombies = FindAllOfType<Zombie>();
  for (int freed = 0; freed < 12; ++freed) {
    Flock().ZombieDead(zombies[freed]->Object().Name(), true);
  }
  RunFor(0.1s);
  EXPECT_EQ(Flock().numberOfSuperZombies, 0);
  EXPECT_EQ(Flock().numberOfZombies, 2);
  EXPECT_EQ(Flock().GetZombiesLeft(GlobalFlock::kZombieLives), 238 + 10 + 2 * 5);
}

// The number of spawn areas selects the entry edges: two areas give left and top, three give top
// alone, and five give the four sides plus the edge point itself.
TEST_F(Spawner, TheSpawnAreaDecidesTheEdge) {
  const struct {
    int level;
    std::size_t areas;
    std::set<std::pair<long, long>> offsetsInTenths;
  } cases[] = {{0, 2, {{-28, 0}, {0, 48}}},
               {1, 3, {{0, 48}}},
               {2, 5, {{-28, 0}, {0, 48}, {0, -48}, {28, 0}, {0, 0}}}};
  for (const auto& each : cases) {
    Store().CurrentGameLevel = each.level;
    Store().GameLevels[each.level].SpawnAreas.assign(each.areas, {0, 0, 1, 1});
    Flock().Reset(true);
    // The edge varies from zombie to zombie, so a large group is needed for every expected offset
    // to turn up.
    Flock().CreateNormalZombies(60, false);
    std::set<std::pair<long, long>> offsets;
    for (const auto& zombie : FindAllOfType<Zombie>()) {
      // Offsets are rounded to whole tenths so that they can be compared exactly in a set; 4.8
      // units become 48.
      const Vec2 offset = (PlaceOf(*zombie) - zombie->EdgeOfMap.Xy()) * 10;
      offsets.emplace(lroundf(offset.x), lroundf(offset.y));
      EXPECT_FLOAT_EQ(zombie->speed, 10 * zombie->normalSpeed);
    }
    EXPECT_EQ(offsets, each.offsetsInTenths) << each.level;
  }
}

// One placed zombie plus 249 empty the pool, so the single place freed by PopMyself must bring
// back the same object. The 3.5 s that follow show that nothing left over from its death removes
// it again.
TEST_F(Spawner, AZombiePlacedAgainWhileItLayDeadStaysInPlay) {
  Zombie& zombie = Put({});
  EXPECT_EQ(Flock().CreateNormalZombies(300, false), 249);
  Flock().MoveOrStayPutZombies(false);
  zombie.PopMyself();
  ASSERT_EQ(Flock().CreateNormalZombies(1, false), 1);
  const Vec2 entrance = PlaceOf(zombie);
  RunFor(3.5s);
  EXPECT_EQ(Placed(), 250);
  EXPECT_EQ(LivesInPlay(), 250);
  EXPECT_GT(Distance(PlaceOf(zombie), entrance), 2) << "it has its body back";
}

// Both zombies lie under the first tap, and the earlier one wins. Once that one is dying it no
// longer counts, so the same spot yields the second.
TEST_F(Spawner, ATapFindsTheFirstPlacedOfThoseUnderIt) {
  Zombie& first = Put({});
  Zombie& second = Put({0.3f, 0});
  const auto& camera = *platform::Camera::Main();
  const auto hit = [&](Vec2 at) { return Flock().hitZombie(camera.WorldToScreen(at), camera); };
  EXPECT_EQ(hit({0.2f, 2.3f}), Ref(first.Object())) << "the head counts";
  EXPECT_FALSE(hit({3, 0}));
  first.KillZombie(Zombie::kDeathDelay);
  EXPECT_EQ(hit({0.2f, 1}), Ref(second.Object()));

  Flock().ZombieDead(first.Object().Name(), true);
  // Two of 250 were placed and one came back, which makes 249.
  EXPECT_EQ(Flock().entityPool.AvailableCount(), 249) << "it goes back only once";
}

// After the game is over a create call yields nothing and the pool counts 250 available. One
// figure can still be found at that point, and it must be gone once the next scene is built.
TEST_F(Spawner, GameOverClearsTheMapAndNobodyLingersInTheNextScene) {
  Put({});
  Put({5, 0}).KillZombie(Zombie::kDeathDelay);
  Session().GameOver(Hero().Object(), GameLogic::GameState::LOST_PLAYER_DEAD);
  EXPECT_EQ(Flock().CreateNormalZombies(3, false), 0);
  EXPECT_EQ(Flock().entityPool.AvailableCount(), 250);
  EXPECT_EQ(Placed(), 1);
  BuildScene([] {});
  EXPECT_EQ(Placed(), 0);
}

// The veteran has been in play before. After the reset and the reordering it is drawn again and
// must have full size within two frames, while the second super zombie is still growing.
TEST_F(Spawner, CreateSuperZombiesBringsAVeteranFullyGrown) {
  Zombie& veteran = Put({});
  RunFrames(2);
  Flock().Reset(true);
  Flock().ReorderTheEntityPool();
  EXPECT_EQ(Flock().CreateSuperZombies(2), 2);
  RunFrames(2);
  EXPECT_EQ(LivesInPlay(), 10);
  EXPECT_FLOAT_EQ(SizeOf(veteran), 2.4f);
  EXPECT_EQ(FindAllOfType<Zombie>()[1]->CurrentStatus(), Status::GROWING_SUPER_ZOMBIE);
  EXPECT_NE(Flock().GetZombieHistories(false).find("SuperZombie: True"), std::string::npos);
}

// Unlike CreateSuperZombies, this way of creating one starts small: below 1.3 after two frames,
// and 2 once 1.1 s have passed.
TEST_F(Spawner, TheRoundsSuperZombiesGrowOnTheMapVeteransToo) {
  Zombie& veteran = Put({});
  RunFrames(2);
  Flock().Reset(true);
  Flock().ReorderTheEntityPool();
  ASSERT_EQ(Flock().CreateNormalZombies(1, true), 1);
  RunFrames(2);
  ASSERT_TRUE(veteran.Object().Active());
  EXPECT_EQ(veteran.CurrentStatus(), Status::GROWING_SUPER_ZOMBIE);
  EXPECT_EQ(LivesInPlay(), 5);
  EXPECT_LT(SizeOf(veteran), 1.3f);
  RunFor(1.1s);
  EXPECT_FLOAT_EQ(SizeOf(veteran), 2);
  EXPECT_NE(veteran.CurrentStatus(), Status::GROWING_SUPER_ZOMBIE);
}

TEST_F(Spawner, AColliderCanIgnoreTheFlockEvenThoseNotYetPlaced) {
  Property& house = PutHouse({});
  // Set before the zombie is placed, so the setting has to hold for pooled zombies as well.
  Flock().AvoidCollisionsWithFlock(house.Object().Get<platform::Collider>(), true);
  PutBystander();
  // The tiny speed keeps the zombie at the house, so only the collision setting can explain the
  // change in health.
  Put({0, 0.5f}).normalSpeed = 0.01f;
  RunFrames(5);
  EXPECT_EQ(house.health, 100);
  Flock().AvoidCollisionsWithFlock(house.Object().Get<platform::Collider>(), false);
  RunFrames(5);
  EXPECT_LT(house.health, 100);
}

// Watches the pool wake, which needs a device slow enough that CreateEntities leaves part of the
// flock disabled.
class Pool : public Play {
 protected:
  /// On a slow device, in a scene of that name.
  GlobalFlock& Build(const std::string& scene) {
    // Has to be set before the restart and before CreateEntities; at 1000 MHz the first wave is
    // 100 of 250.
    config.device.processorMegahertz = 1000;
    Restart();
    RegisterGame();
    platform::RegisterScene("Pool/" + scene, [] {
      CreateRunLongObjects();
      CreateZombieManager();
    });
    platform::LoadScene("Pool/" + scene);
    RunFrames();
    EXPECT_FALSE(GlobalFlock::Instance->FlockEnabled());
    GlobalFlock::Instance->CreateEntities();
    return *GlobalFlock::Instance;
  }
};

// Speed alone does not decide: at 1600 MHz, 3000 MB with four processors gives 175, but 2000 MB
// with five gives 250.
TEST_F(Pool, TheDeviceDecidesHowManyWakeAtOnce) {
  const int cases[][4] = {{1400, 8000, 8, 100}, {1500, 1999, 8, 150}, {1600, 1500, 2, 250},
                          {2000, 1500, 8, 175}, {1600, 3000, 4, 175}, {1600, 2000, 5, 250}};
  for (const auto& [megahertz, megabytes, processors, woken] : cases) {
    EXPECT_EQ(GlobalFlock::AmountToWakeAtOnce(megahertz, megabytes, processors), woken);
  }
}

TEST_F(Pool, WakesThreeEveryFiveStepsBehindTheSplash) {
  GlobalFlock& flock = Build("SplashScreen");
  EXPECT_EQ(flock.AmountOfEnabledFlock(), 100);
  RunFor(1s);
  // One second holds ten rounds of three, hence 30 more. The 120 woken next complete the 250.
  EXPECT_EQ(flock.AmountOfEnabledFlock(), 130);
  flock.AwakenSomeFlock(120);
  EXPECT_TRUE(flock.FlockEnabled());
  EXPECT_EQ(Placed(), 0);
}

TEST_F(Pool, WakesSlowlyElsewhereAndNeverSwitchesOffOneInPlay) {
  GlobalFlock& flock = Build("Menu");
  RunFor(2.5s);
  EXPECT_EQ(flock.AmountOfEnabledFlock(), 106);

  StartEmptyLevel(0);
  // Only 106 are awake here, yet 150 can be placed, so creating zombies does not depend on the
  // waking having finished.
  flock.CreateNormalZombies(150, false);
  flock.CreateNormalZombies(1, true);
  flock.AwakenAllFlock();
  EXPECT_EQ(Placed(), 151);
  // 150 normal lives plus five for the super zombie.
  EXPECT_EQ(flock.GetZombiesLeft(GlobalFlock::kZombieLives), 155);
}

// The spawner outlives the scene change, so the new scene's own one is the duplicate that has to
// go.
TEST_F(Pool, ASecondSpawnerRemovesItself) {
  const Ref<GlobalFlock> first = Build("Menu");
  BuildScene([] { CreateZombieManager(); });
  RunFrames();
  EXPECT_EQ(FindAllOfType<GlobalFlock>(), std::vector{first});
}

}  // namespace
}  // namespace wex::testing
