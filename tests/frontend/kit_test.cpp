/*
 * Builds a small dialog from the kit's slider, tick box and text field, then works them at fixed
 * screen points under two camera view sizes, so drawing and touch must scale together.
 */
#include "scenes/kit/kit.h"

#include "platform/graphics/camera.h"
#include "session/slider_drag.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using Kit = Play;

TEST_F(Kit, ItsControlsWorkWhereTheyAreDrawnAtEitherScale) {
  PrepareRun();
  for (const float viewSize : {5.4f, 15.0f}) {
    int ticks = 0;
    Ref<SliderDrag> slider;
    BuildScene([&] {
      platform::CreateObject("Main Camera", {0, 0, -10}).Add<platform::Camera>(viewSize);
      SceneObject& canvas = kit::ScreenCanvas("Canvas", "Dialog");
      SceneObject& panel = kit::AddPanel(canvas, "Panel", {}, {1160, 790}, "AudioSettings");
      slider = kit::AddSlider(panel, "Knob", {0, 200}, 840).Get<SliderDrag>();
      kit::AddTickBox(panel, "Box", "Music", {-300, 0}, [&] { ++ticks; });
      kit::AddTextField(panel, "Field", {0, -200});
    });
    slider->SetCurrentValue(0.5f);
    RunFor(0.5s);

    // The expected values fit a knob travel of 800 pixels centred on x = 960: 200 to the right
    // adds 0.25 to 0.5, and x = 660 gives 0.5 - 300/800 = 0.125.
    Drag({960, 740}, {1160, 740});
    EXPECT_NEAR(slider->CurrentValue(), 0.75f, 0.01f);
    TapScreen({660, 740});
    EXPECT_NEAR(slider->CurrentValue(), 0.125f, 0.01f);
    EXPECT_NEAR(platform::Find("Fill")->Get<platform::Widget>()->size.x, 140, 2);

    Press("Box");
    Press("Label");
    EXPECT_EQ(ticks, 2);

    Press("Field");
    // Text that looks like markup must come back exactly as typed.
    Type("<size=90>");
    EXPECT_EQ(TextOf("Field"), "<size=90>");
  }
}

}  // namespace
}  // namespace wex::testing
