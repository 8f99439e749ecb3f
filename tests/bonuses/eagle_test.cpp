/*
 * Follows an eagle from the tap that calls it to its nest, its attack and its departure. Call
 * brings one to the ground that was tapped, after which a test stands zombies in its way, taps the
 * nest and waits for a state, a lost life or the end of the eagle. Zombies are placed before the
 * nest is tapped, since that tap starts the attack with whatever prey there is.
 */
#include "bonuses/eagle_action.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "support/bonus_play.h"

namespace wex::testing {
namespace {

using enum EagleAction::EAGLE_STATE;
using platform::Find;

class Eagle : public BonusPlay {
 protected:
  Eagle() {
    StartQuietLevel();
    Hero().Object().SetPosition({15, -12});
  }

  Ref<EagleAction> Call() {
    Select(Kind::EAGLE);
    TapWorld(kOpenGround);
    // The list below must not be empty when its last entry is taken, so the wait has to be long
    // enough for the tap to have brought an eagle.
    RunFor(0.6s);
    return platform::FindAllOfType<EagleAction>().back();
  }

  static void Raze(Property& building) {
    while (building.GetHealth() > 0) building.AdjustHealth(-10);
  }
  static Vec2 PlaceOf(const platform::Component& thing) { return thing.Object().Position().Xy(); }
};

TEST_F(Eagle, NestsOnTheChurchElseOnAHouseElseWhereItWasCalled) {
  Property& church = Building("church 2");
  auto eagle = Call();
  EXPECT_EQ(PlaceOf(*eagle), PlaceOf(church) + (Vec2{-3.74f, 3.9f}));
  EXPECT_TRUE(Sounds("eagle_nest_loop"));

  Raze(church);
  EXPECT_EQ(eagle->CurrentEagleState(), FLY_AWAY);
  // A departing eagle does not attack: this zombie must still have its one life when the eagle has
  // gone.
  Zombie& inItsWay = Stand({-20, 0});
  RunUntil([&] { return !eagle; }, 8s);
  EXPECT_EQ(inItsWay.LivesLeft(), 1);
  EXPECT_FALSE(Sounds("eagle_nest_loop"));
  EXPECT_FALSE(Find("EagleFlight(Clone)"));

  eagle = Call();
  int nests = 0;
  for (const auto& house : platform::FindAllOfType<Property>()) {
    if (house->Object().Name() != "home(Clone)") continue;
    // The house is compared before it is razed, and a nest counts only if the house refers to the
    // eagle and lies exactly two units below it. Razing them all leaves no building to nest on for
    // the third call.
    nests += house->EagleScript == eagle && PlaceOf(*eagle) == PlaceOf(*house) + Vec2{0, 2};
    Raze(*house);
  }
  EXPECT_EQ(nests, 1);

  eagle = Call();
  EXPECT_LT(Distance(PlaceOf(*eagle), kOpenGround), 0.1f);
  // One message over three calls, so the church and the house were found without complaint.
  EXPECT_EQ(Logged("EagleAction::SetEagleOnNestSite, nestSite is null!"), 1);
}

TEST_F(Eagle, StrikesTheFirstAndTheLastZombieAndWhoeverIsInItsWay) {
  const auto eagle = Call();
  Zombie& first = Stand({-10, -5});
  Zombie& spared = Stand({-22, 11});
  Zombie& inItsWay = Stand({-20, -5.5f});
  Zombie& last = Stand({4, -11}, true);
  Tap(eagle->Object());
  RunUntil([&] { return first.LivesLeft() == 0; });
  // Read as soon as the first target has died, so the one in between was struck on the way and not
  // on a later pass.
  EXPECT_EQ(inItsWay.LivesLeft(), 0);
  EXPECT_TRUE(Find("EagleStrike(Clone)"));
  RunFor(1.1s);
  EXPECT_FALSE(Find("EagleStrike(Clone)"));
  EXPECT_EQ(Roots().count("EagleGlide(Clone)"), 2) << "itself and its shadow";
  EXPECT_EQ(eagle->CurrentEagleState(), ATTACKING_LAST_TARGET);

  RunUntil([&] { return !eagle; });
  EXPECT_EQ(last.LivesLeft(), 0);
  EXPECT_EQ(spared.LivesLeft(), 1);
  EXPECT_EQ(Roots().count("EagleGlide(Clone)"), 0);
  EXPECT_FALSE(Building("church 2").EagleScript);
}

TEST_F(Eagle, TurnsToAnotherZombieWhenItsTargetDies) {
  const auto eagle = Call();
  Zombie& first = Stand({8, -11});
  Zombie& second = Stand({-4, 11});
  Stand({-4, -12});
  Stand({18, 5});
  Tap(eagle->Object());
  RunUntil([&] { return eagle->CanCollide(); });
  // The target is tapped only once the eagle can collide, so that it is lost in the middle of the
  // attack and the eagle has to choose again.
  Tap(first.Object());
  RunUntil([&] { return second.LivesLeft() == 0; }, 6s);
}

TEST_F(Eagle, WithoutPreyItDoesNotComeBack) {
  const auto eagle = Call();
  Tap(eagle->Object());
  RunUntil([&] { return eagle->CurrentEagleState() == ATTACK_FINISHED; });
  RunFor(0.6s);
  EXPECT_FALSE(eagle);
}

TEST_F(Eagle, IgnoresTouchesBetweenRoundsButNotWhileTheStickIsHeld) {
  const auto eagle = Call();
  Stand({5, 10}).KillZombie(0);
  for (const State state : {State::LEVEL_ENDED, State::COUNTING}) {
    RunUntil([&] { return Session().GetGameState() == state; });
    Tap(eagle->Object());
    EXPECT_EQ(eagle->CurrentEagleState(), NEST);
  }
  RunUntil([&] { return Session().GetGameState() == State::PLAYING; });
  // This finger is never lifted, so the touch on the nest must come from another one, with its own
  // number.
  platform::feed::FingerDown(5, *ReachablePoint(Find("VirtualJoystickContainer")));
  RunFrames(2);
  platform::feed::FingerDown(6, platform::Camera::Main()->WorldToScreen(PlaceOf(*eagle)));
  RunFrames(2);
  EXPECT_EQ(eagle->CurrentEagleState(), PREPARE_TO_ATTACK);
}

TEST_F(Eagle, StaysOnItsNestForATouchThroughThePauseDialog) {
  const auto eagle = Call();
  Press("PauseButton");
  Tap(eagle->Object());
  Press("PauseContinueButton");
  // A touch that was merely put off by the pause would take effect in these two frames.
  RunFrames(2);
  EXPECT_EQ(eagle->CurrentEagleState(), NEST);
}

TEST_F(Eagle, LeavesAnotherEaglesItemInSightAndAPauseHidesItWithItsShadow) {
  const auto waiting = Drop(Kind::EAGLE, {-20, -10});
  const auto eagle = Call();
  EXPECT_TRUE(waiting->Object().Get<platform::SpriteRenderer>()->Enabled());

  Stand({8, -11});
  Tap(eagle->Object());
  RunUntil([&] { return eagle->CanCollide(); });
  for (const auto& [button, hidden] :
       {std::pair{"PauseButton", true}, {"PauseContinueButton", false}}) {
    Press(button);
    RunFor(0.5s);
    // Hiding is a matter of depth here: the objects stay findable but lie below z = -10 until the
    // game goes on.
    EXPECT_EQ(Find("EagleAttack(Clone)")->Position().z < -10, hidden);
    EXPECT_EQ(Find("EagleGlide(Clone)")->Position().z < -10, hidden);
  }
}

}  // namespace
}  // namespace wex::testing
