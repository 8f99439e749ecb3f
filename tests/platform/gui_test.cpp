/*
 * Checks the gui that is drawn by calls repeated in each pass. A panel component runs a test's
 * lambda in every gui pass, while the test feeds taps, drags and keys between frames. As a frame
 * has more than one pass, presses and keystrokes must count once and drawing must happen once.
 */
#include "platform/ui/gui.h"

#include "stage.h"

namespace wex::testing {
namespace {

using namespace platform;

// Gui rectangles measure y from the top and screen points from the bottom, so the point at height
// 150 lies in this one.
constexpr Rect kUpperLeft{0, 0, 150, 60};
constexpr Vec2 kInside{100, 150};
constexpr Vec2 kOutside{100, 30};

struct Panel : Component {
  explicit Panel(std::function<void()> pass) : pass(std::move(pass)) {}
  void GuiPass() override { pass(); }
  std::function<void()> pass;
};

class Gui : public Stage {
 protected:
  void EachPass(std::function<void()> pass) {
    CreateObject("Panel").Add<Panel>(std::move(pass));
    RunFrames();
  }
};

TEST_F(Gui, AButtonReportsEachPressInOnePassAndShieldsWhatIsBelow) {
  int presses = 0;
  Patch(kInside, kWhite).Object().Add<Button>().OnClick([] { ADD_FAILURE() << "pressed through"; });
  EachPass([&] { presses += gui::Button(kUpperLeft, "Go") ? 1 : 0; });
  TapScreen(kInside);
  EXPECT_EQ(presses, 1);

  feed::FingerDown(0, kInside);
  feed::FingerUp(0, kInside);
  RunFrames(3);
  EXPECT_EQ(presses, 2);

  // A press counts only if it both starts and ends on the button.
  Drag(kInside, kOutside);
  Drag(kOutside, kInside);
  EXPECT_EQ(presses, 2);
}

TEST_F(Gui, IsDrawnOnceOverTheSceneInEachComponentsOwnColour) {
  const auto white = std::make_shared<Texture>(1, 1);
  white->SetPixel(0, 0, kWhite);
  Patch(kOutside, kBlue).SetSortingLayer("Front");
  EachPass([=] {
    // Drawn twice, half-transparent red would reach 0.75 and not 0.5.
    gui::SetColor(kRed.WithAlpha(0.5f));
    gui::DrawTexture(kUpperLeft, white);
  });
  // This panel sets no colour, so white here shows that the red did not carry over.
  EachPass([=] { gui::DrawTexture({0, 120, 150, 60}, white); });
  EXPECT_NEAR(ColorAt(kInside).r, 0.5f, 0.01f);
  EXPECT_EQ(ColorAt(kOutside), kWhite);
}

TEST_F(Gui, AFieldTakesEachStrokeOnceWhileItHasTheFocus) {
  std::string address = "10.";
  EachPass([&] { address = gui::TextField(kUpperLeft, address); });
  Type("x");
  TapScreen(kInside);
  Type("0.12");
  PressKey(Key::Backspace);
  TapScreen(kOutside);
  Type("x");
  EXPECT_EQ(address, "10.0.1");
}

}  // namespace
}  // namespace wex::testing
