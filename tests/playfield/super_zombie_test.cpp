#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/graphics/text.h"
#include "platform/scene/layers.h"
#include "playfield/arena.h"

namespace wex::testing {
namespace {

class SuperZombies : public Arena {
 protected:
  static Ref<platform::TextMesh> CountdownOf(const Zombie& zombie) {
    return zombie.Object().GetInChildren<platform::TextMesh>();
  }
  static bool HasHue(const Zombie& zombie, int hue) {
    const std::string name = "Hue" + std::to_string(hue);
    return zombie.Object().Get<platform::Animator>()->Controller() ==
           platform::LoadController("Animations/Zombie/Zombie/" + name + "/ZombieBlendtree" + name);
  }
  Zombie& PutHunter(Vec2 at) {
    Zombie& hunter = Put(at);
    Inject(hunter);
    RunUntil([&] { return hunter.CurrentStatus() != Status::GROWING_SUPER_ZOMBIE; }, 1.1s);
    return hunter;
  }
};

TEST_F(SuperZombies, GrowThenLoseASizeAndAHueWithEachLife) {
  Zombie& zombie = Put({}, true);
  RunFor(0.5s);
  EXPECT_NEAR(SizeOf(zombie), 1.6f, 0.03f);
  Tap(zombie.Object());
  EXPECT_EQ(LivesInPlay(), 5) << "it cannot be hit while it grows";
  RunFor(0.6s);
  EXPECT_EQ(SizeOf(zombie), 2);
  EXPECT_TRUE(HasHue(zombie, 4));
  EXPECT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER);

  Tap(zombie.Object());
  EXPECT_NEAR(SizeOf(zombie), 1.84f, 0.01f);
  RunFor(1.5s);
  EXPECT_FLOAT_EQ(SizeOf(zombie), 1.68f);
  EXPECT_TRUE(HasHue(zombie, 3));
  EXPECT_EQ(LivesInPlay(), 4);
  EXPECT_EQ(Score(), 50);
}

TEST_F(SuperZombies, ThatAreHitWhileGrowingStillFinish) {
  Zombie& zombie = Put({}, true);
  RunFor(0.5s);
  zombie.KillZombie(Zombie::kDeathDelay);
  RunFor(2s);
  EXPECT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER);
  EXPECT_FLOAT_EQ(SizeOf(zombie), 1.68f);
}

TEST_F(SuperZombies, TheSyringeNeedsAHealthAboveAThousand) {
  Zombie& zombie = Put({});
  zombie.health = 1000;
  EXPECT_FALSE(zombie.CheckBonusEffectOnZombie());
  EXPECT_FALSE(zombie.SuperZombie);
}

TEST_F(SuperZombies, TheFriendlyOneHuntsTheNearestThenPopsForFiveTimesTheScore) {
  Session().milliSecondsBetweenKillsForAccummulator = 0;
  Zombie& far = Put({-8, 0}, true);
  Zombie& near = Put({4, 0});
  far.normalSpeed = near.normalSpeed = 0.01f;
  Zombie& hunter = PutHunter({});
  EXPECT_EQ(hunter.TargetZombie(), Ref(near.Object()));
  RunFrames(2);
  EXPECT_EQ(CountdownOf(hunter)->text, "9s");

  RunUntil([&] { return near.LivesLeft() == 0; }, 3s);
  RunUntil([&] { return hunter.LivesLeft() == 0; }, 6s);
  EXPECT_EQ(far.LivesLeft(), 0);
  EXPECT_EQ(Score(), 50 + 5 * 50 + 5 * 50);
  EXPECT_EQ(Session().GetGameState(), GameLogic::GameState::LEVEL_ENDED);
}

TEST_F(SuperZombies, TheFriendlyOnePopsAtOnceWhenItIsAlone) {
  EXPECT_EQ(PutHunter({}).CurrentStatus(), Status::DEAD);
}

TEST_F(SuperZombies, TheFriendlyOneShrinksBackWhenItsTimeIsUp) {
  PutBystander();
  Zombie& hunter = PutHunter({15, 5});
  hunter.speed = hunter.normalSpeed = 1;
  RunFor(9.5s);
  EXPECT_EQ(CountdownOf(hunter)->text, "0s");
  EXPECT_EQ(platform::LayerName(hunter.Object().Layer()), "FSZ");
  RunFor(1.5s);
  EXPECT_FALSE(CountdownOf(hunter) || hunter.SuperZombie);
  EXPECT_EQ(SizeOf(hunter), 1.2f);
  EXPECT_EQ(platform::LayerName(hunter.Object().Layer()), "Enemies");
  EXPECT_EQ(hunter.CurrentStatus(), Status::LOOKING_FOR_PLAYER);
  EXPECT_EQ(hunter.growth.howLongToKeepOnScreen, 10);
}

TEST_F(SuperZombies, InATwoPlayerGameTheInjectedLeaveTheMapUnlessKilledFirst) {
  PutBystander();
  Session().milliSecondsBetweenKillsForAccummulator = 0;
  Store().SetSinglePlayerGame(false);
  Zombie& leaver = Put({});
  Zombie& victim = Put({9, 0});
  Inject(leaver);
  Inject(victim);
  EXPECT_TRUE(leaver.IsFriendlyZombie());
  RunFor(1.5s);
  victim.KillZombie(Zombie::kDeathDelay);
  EXPECT_TRUE(leaver.Object().Active());
  RunFor(0.6s);
  EXPECT_FALSE(leaver.Object().Active());
  EXPECT_EQ(Flock().GetZombiesLeft(GlobalFlock::kZombieLives), 1);
  EXPECT_EQ(Score(), 2 * 50) << "each is booked once";
}

TEST_F(SuperZombies, NothingOfAnEarlierLifeReachesTheNext) {
  const auto placeAgain = [&](Zombie& zombie) {
    Flock().Reset(true);
    Flock().ReorderTheEntityPool();
    Flock().CreateNormalZombies(1, false);
    zombie.Object().SetPosition(zombie.EdgeOfMap = {});
    PutBystander();
    RunFrames();
    EXPECT_EQ(zombie.score, 50);
    EXPECT_EQ(zombie.health, 100);
    EXPECT_EQ(zombie.growth.howLongToKeepOnScreen, 10);
    EXPECT_FALSE(CountdownOf(zombie) || zombie.SuperZombie);
    EXPECT_GE(zombie.GetAnimationRotationSpeed(), 0.4f * 0.75f);
    EXPECT_NEAR(zombie.GetAttackStrength(), 20, 6) << "drawn around the scene's 20";
  };
  Zombie& zombie = Put({});
  PutBystander();
  Inject(zombie);
  RunFor(3s);
  ASSERT_TRUE(CountdownOf(zombie));
  placeAgain(zombie);

  Inject(zombie);
  RunFor(1.5s);
  zombie.PopMyself();
  for (int life = 0; life < 50; ++life) placeAgain(zombie);

  Inject(zombie);
  RunFor(0.5s);
  placeAgain(zombie);
  zombie.SetAsSuperZombie(true);
  RunFor(1.1s);
  EXPECT_EQ(zombie.CurrentStatus(), Status::LOOKING_FOR_PLAYER) << "the syringe's mark is gone";
}

}  // namespace
}  // namespace wex::testing
