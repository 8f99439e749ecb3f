/*
 * Checks how fed fingers, keys and tilt reach game code. Input is queued between frames, and both
 * frame steps and physics steps must see each tap once, although they run at different rates.
 * Further tests cover the pointer, touch phases and key repeats.
 */
#include "support/engine_test.h"

namespace platform {
namespace {

struct TapCounter : Component {
  // The x position serves as the number of the tap, so the lists show both loss and order.
  static void Look(std::vector<float>& taps) {
    for (const Touch& touch : Touches()) {
      if (touch.phase == TouchPhase::Began) taps.push_back(touch.position.x);
    }
  }
  void FrameStep() override { Look(inFrames); }
  void PhysicsStep() override { Look(inPhysicsSteps); }

  std::vector<float> inFrames;
  std::vector<float> inPhysicsSteps;
};

using Input = wex::testing::EngineTest;

TEST_F(Input, FramesAndPhysicsStepsEachSeeEveryTapOnce) {
  TapCounter& counter = CreateObject("counter").Add<TapCounter>();
  std::vector<float> taps;
  // Every sixth frame has no physics step; each tap is over before its frame begins.
  for (int tap = 0; tap < 30; ++tap) {
    taps.push_back(static_cast<float>(tap));
    feed::FingerDown(0, {taps.back(), 0});
    feed::FingerUp(0, {500, 500});
    // Every fourth tap runs no frame, so it waits together with the next one: taps 0 and 1 are
    // both queued before the first frame.
    if (tap % 4 != 0) RunFrames();
  }
  RunFrames(3);
  EXPECT_EQ(counter.inFrames, taps);
  EXPECT_EQ(counter.inPhysicsSteps, taps);
}

TEST_F(Input, ThePointerIsTheFirstFingerAndAPressIsSeenWhereItHappened) {
  feed::FingerDown(4, {10, 10});
  feed::FingerMoved(4, {20, 20});
  feed::FingerDown(5, {900, 900});
  RunFrames();
  EXPECT_TRUE(PointerWentDown());
  // The finger has already moved to 20, but the frame of the press reports where it went down; the
  // move follows in the next frame.
  EXPECT_EQ(PointerPosition(), (Vec2{10, 10}));
  RunFrames();
  EXPECT_FALSE(PointerWentDown());
  EXPECT_EQ(PointerPosition(), (Vec2{20, 20}));
  ASSERT_EQ(Touches().size(), 2U);
  EXPECT_EQ(Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(Touches()[1].phase, TouchPhase::Stationary);
}

TEST_F(Input, ArrowKeysTiltUntilThereIsAnAccelerometerAndMakeNoTouches) {
  feed::KeyDown(Key::Left);
  RunFrames();
  feed::KeyDown(Key::Left);
  RunFrames();
  EXPECT_FALSE(KeyWentDown(Key::Left)) << "a repeat is no new press";
  EXPECT_LT(Acceleration().x, 0);
  EXPECT_TRUE(Touches().empty());
  feed::Tilt({0.25f, 0});
  EXPECT_EQ(Acceleration().x, 0.25f);
}

}  // namespace
}  // namespace platform
