/*
 * Exercises the rising text and the slider with real frames and pointer input. Each fixture builds
 * its widget in the constructor, and the tests change its fields before they let time run. What is
 * checked is where the object ends up, whether it still exists, and which values it reported.
 */
#include "platform/ui/widgets.h"

#include "session/rising_text.h"
#include "session/slider_clicked.h"
#include "session/slider_drag.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

using namespace platform;

class FloatingText : public ServicesTest {
 protected:
  FloatingText() {
    SceneObject& object = CreateObject("Text");
    mesh = object.Add<TextMesh>();
    text = object.Add<RisingText>();
    text->SetValue("50");
  }

  // These references turn false once the object is destroyed, which is how the tests see that the
  // text is gone.
  Ref<TextMesh> mesh;
  Ref<RisingText> text;
};

TEST_F(FloatingText, RisesAndIsGoneSoonAfterItsDelay) {
  text->SetColor(1, 0, 0, 0.5f);
  RunFor(4.9s);
  // It rises 3 units a second: 4.9 * 3 = 14.7. Until the delay of 5 s is over it stays opaque,
  // whatever alpha was set.
  EXPECT_NEAR(text->Object().Position().y, 14.7, 0.01);
  EXPECT_EQ(mesh->color, (Color{1, 0, 0, 1}));
  RunFor(0.2s);
  EXPECT_NEAR(mesh->color.a, 0.5, 0.1);
  RunFor(0.2s);
  EXPECT_FALSE(text);
}

TEST_F(FloatingText, StaysUntilItIsLetGo) {
  text->fading = false;
  RunFor(10s);
  // The delay starts anew here: the 10 s before do not count, and the text lives a little over 5 s
  // more.
  text->Reset();
  // It may drift to either side, so only the size of the speed is compared.
  EXPECT_EQ(fabsf(text->xVel), text->floatVelocity);
  RunFor(5s);
  EXPECT_TRUE(text);
  RunFor(0.3s);
  EXPECT_FALSE(text);
}

TEST_F(FloatingText, IsScaledTwiceAndThenAnchored) {
  // Without its own movement, the position depends on the anchor alone.
  text->floatVelocity = 0;
  text->SetScalingFactor(2);
  text->SetTextPosition(RisingText::TextPosition::TOP_CENTRE);
  RunFrames();
  const Vec2 size = mesh->Bounds().Size();
  // The factor is applied twice, 2 * 2 = 4. The size above was read after a frame, so it includes
  // the scale.
  EXPECT_EQ(text->Object().LocalScale(), Vec3(4, 4, 0));
  EXPECT_LT(Distance(text->Object().Position(), Vec3{-size.x / 2, size.y}), 0.001);
  text->SetTextPosition({9, 4}, {1, 1}, RisingText::TextPosition::BOTTOM_CENTRE);
  EXPECT_LT(Distance(text->Object().Position(), Vec3{1 - size.x / 2, -1 - size.y}), 0.001);
}

TEST_F(FloatingText, ZigZagsUpToTheTopAndHoversThere) {
  text->Effect = RisingText::EffectType::SINE;
  RunFrames(20);
  // That makes 1 to the side and 0.2 up per frame on average.
  EXPECT_LT(Distance(text->Object().Position(), Vec3{20, 4}), 0.001);
  RunFrames(28);
  EXPECT_NEAR(text->Object().Position().x, 0, 2.1);
  RunFor(3s);
  EXPECT_NEAR(text->Object().Position().y, 14, 0.21);
}

/// Runs from x = 1 to x = 5, at y = 1.
class Slider : public ServicesTest {
 protected:
  // The knob's limits are relative to the track at x = 3, so -2 and 2 mean 1 and 5 in the world.
  // The knob lies above the track in sorting order, so that a touch where they overlap goes to the
  // knob.
  Slider() {
    BuildScene([this] {
      CreateCamera();
      SceneObject& track = CreateObject("Track", {3, 1});
      knob = AddPlate(track.AddChild("Knob", {-2, 0}), {0.6f, 0.6f}, 1).Add<SliderDrag>();
      knob->miniumPos = -2;
      knob->maximumPos = 2;
      knob->maximumValue = 100;
      // Reported values run up to maximumValue, here 100, while CurrentValue runs from 0 to 1.
      knob->sliderDragged.Subscribe(knob.Get(), [this](float value) { reported.push_back(value); });
      AddPlate(track, {4, 0.4f}, 0).Add<sliderClicked>().slider = knob->Object();
    });
    RunFor(0.5s);
  }

  static SceneObject& AddPlate(SceneObject& object, Vec2 size, int order) {
    object.Add<Widget>(size);
    auto& image = object.Add<Image>();
    image.takesPointer = true;
    image.sortingOrder = order;
    return object;
  }

  Ref<SliderDrag> knob;
  std::vector<float> reported;
};

TEST_F(Slider, ADragIsReportedAndStopsAtTheEnd) {
  TapWorld({8, -4});  // where the finger last was must not matter
  // The finger ends beyond the track and above it. The knob stops at x = 5 and keeps its y.
  Drag(OnScreen({1, 1}), OnScreen({7, 3}));
  EXPECT_NEAR(reported.front(), 25, 0.1);
  EXPECT_EQ(reported.back(), 100);
  EXPECT_EQ(knob->CurrentValue(), 1);
  EXPECT_EQ(knob->Object().Position(), Vec3(5, 1, 1));
}

TEST_F(Slider, ATapOnTheTrackBringsTheKnob) {
  TapWorld({4, 1});
  ASSERT_EQ(reported.size(), 1);
  // The tap is 3 units along a track of 4: 3 / 4 of 100 is 75.
  EXPECT_NEAR(reported[0], 75, 0.1);
  EXPECT_NEAR(knob->CurrentValue(), 0.75, 0.001);
  EXPECT_NEAR(knob->Object().Position().x, 4, 0.01);
}

TEST_F(Slider, AValueSetByCodeMovesTheKnobQuietlyAndLeavesAHiddenOneHidden) {
  knob->Object().Parent()->SetZ(kHiddenZ);
  // 1.5 is held to 1, the end of the track. The knob keeps its depth of 1 relative to the hidden
  // track.
  knob->SetCurrentValue(1.5f);
  RunFor(0.3s);
  EXPECT_EQ(knob->Object().Position(), Vec3(5, 1, kHiddenZ + 1));

  knob->Object().SetActive(false);
  // A value set while the knob is off takes effect once it is on again: 1 + 0.25 * 4 = 2.
  knob->SetCurrentValue(0.25f);
  knob->Object().SetActive(true);
  RunFor(0.3s);
  EXPECT_EQ(knob->Object().Position().x, 2);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace wex::testing
