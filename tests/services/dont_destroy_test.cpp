/*
 * Checks the helpers and the shared state of the DontDestroy instance: number and line arithmetic,
 * the extent that the player may move in, sizes in pixels and the older options page. The extent
 * is worked out from what the scene holds, so those tests build players, costumes and bars of
 * known size and compare the edges. The page is worked by taps and drags at screen positions, and
 * the outcome is read from UserSettings, after a reboot where it must have been saved.
 */
#include "services/dont_destroy.h"

#include "platform/graphics/sprite.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/gui.h"
#include "services/user_settings.h"
#include "support/disk_faults.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

using namespace platform;

SpritePtr Blank(int width, int height) {
  const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  return CreateSprite(std::make_shared<Texture>(width, height), whole, {0.5f, 0.5f});
}

class OptionsPage : public Component {
 public:
  int backPresses = 0;
  // One call draws the page and reports on the back button, so adding up the results counts the
  // presses over all passes.
  void GuiPass() override {
    const SpritePtr picture = Object().Get<SpriteRenderer>()->sprite;
    backPresses +=
        DontDestroy::CreateOptionsPage(Object(), gui::CurrentSkin().label, nullptr, picture);
  }
};

class SessionStore : public ServicesTest {
 protected:
  static DontDestroy& Store() { return *DontDestroy::Instance; }
  /// With one picture for every button, but none for the music when it is on.
  const OptionsPage& OpenOptionsPage() {
    const SpritePtr picture = Blank(200, 120);
    Store().TiltDeSelectedSprite = Store().JoystickLeftSelectedSprite = picture;
    Store().JoystickLeftDeSelectedSprite = Store().JoystickRightSelectedSprite = picture;
    Store().JoystickRightDeSelectedSprite = picture;
    Store().SetSoundSelectedSprite(picture);
    Store().SetMusicDeSelectedSprite(picture);
    SceneObject& back = CreateObject("Back");
    back.Add<SpriteRenderer>(picture);
    return back.Add<OptionsPage>();
  }
  /// Whether anything is drawn along the bottom of the page, right of the back button.
  static bool InkAtTheBottom() {
    const TexturePtr screen = CaptureScreen();
    // The sample is taken to the right of the scanned strip, which stops 100 pixels short of the
    // edge. A single pixel of another colour counts as ink.
    const Color paper = screen->Pixel(screen->Width() - 20, 20);
    for (int y = 10; y < 80; ++y) {
      for (int x = 400; x < screen->Width() - 100; ++x) {
        if (screen->Pixel(x, y) != paper) return true;
      }
    }
    return false;
  }
  static void ExpectExtent(float top, float right, float bottom) {
    // The rectangle holds four edges, not a corner and a size: x is the left, y the top, width the
    // right and height the bottom.
    const Rect extent = Store().GetScreenExtent(true);
    EXPECT_NEAR(extent.x, -right, 0.001);
    EXPECT_NEAR(extent.y, top, 0.001);
    EXPECT_NEAR(extent.width, right, 0.001);
    EXPECT_NEAR(extent.height, bottom, 0.001);
  }
};

TEST_F(SessionStore, FibonacciStopsAtTheLargestInteger) {
  constexpr int kLargest = 2147483647;
  // The 46th number is the last that fits an int. The 47th would be 2971215073, so from there on
  // the largest int is returned; below zero the answer is 0.
  for (const auto& [n, value] : {std::pair{-3, 0},
                                 {0, 0},
                                 {1, 1},
                                 {2, 1},
                                 {10, 55},
                                 {46, 1836311903},
                                 {47, kLargest},
                                 {kLargest, kLargest}}) {
    EXPECT_EQ(DontDestroy::Fibonacci(n), value) << n;
  }
}

TEST_F(SessionStore, TheExtentIsTheViewLessHalfThePlayer) {
  // Without a player to measure, not even the origin is inside.
  EXPECT_FALSE(Store().IsInScreenExtent({0, 0}));
  CreateObject("Tobin").Add<BoxCollider>(Vec2{1, 2});
  // Half the view is 8.889 by 5 and half the player 0.5 by 1, which leaves 8.389 and 4.
  ExpectExtent(4, 8.389f, -4);
  EXPECT_TRUE(Store().IsInScreenExtent({-8.38f, -3.99f}));
  EXPECT_FALSE(Store().IsInScreenExtent({0, 4.01f}));
  EXPECT_TRUE(Store().IsInInflatedScreenExtent({10.98f, 8.69f}));
  // The margins differ by edge: 10.98 is inside but 11 is not, the top lies between 8.69 and 8.71,
  // and below even 4.51 is too far.
  for (const Vec2 outside : {Vec2{-11, 0}, Vec2{0, -4.51f}, Vec2{0, 8.71f}}) {
    EXPECT_FALSE(Store().IsInInflatedScreenExtent(outside));
  }

  UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_SKINS;
  // With the skin chosen but no costume in the scene, Tobin's box still counts.
  ExpectExtent(4, 8.389f, -4);
  SceneObject& costume = CreateObject("TobinHalloween");
  // The inactive child comes first, so taking the first picture regardless would measure this
  // small one.
  costume.AddChild("Off").SetActive(false).Add<SpriteRenderer>(Blank(10, 10));
  costume.AddChild("On").Add<SpriteRenderer>(Blank(200, 400));
  // 200 by 400 pixels are 2 by 4 units, so 8.889 - 1 = 7.889 and 5 - 2 = 3.
  ExpectExtent(3, 7.889f, -3);
}

TEST_F(SessionStore, BarsNarrowTheExtentInTheGameSceneOnly) {
  const auto build = [] {
    CreateCamera();
    CreateObject("Tobin").Add<BoxCollider>(Vec2{1, 2});
    CreateObject("InGameBarTop", {0, 5}).Add<SpriteRenderer>(Blank(100, 200));
    CreateObject("InGameBarBottom", {0, -5}).Add<SpriteRenderer>(Blank(100, 100));
  };
  RegisterScene("Levels/Game Scene", build);
  DontDestroy::StartMultiplayerGame();
  RunFrames();
  EXPECT_EQ(Store().GetPlayAs(), CharacterchoiceArrows::CHARACTER_CHOICE::TILDA);
  // The top bar is 2 units high around y = 5, so it ends at 4, less half the player gives 3. The
  // bottom bar ends at -4.5, which gives -3.5. The sides stay as they were.
  ExpectExtent(3, 8.389f, -3.5f);
  EXPECT_TRUE(Store().BordersVisible);
  // The same objects outside the game scene: the bars are there but do not count.
  BuildScene(build);
  ExpectExtent(4, 8.389f, -4);
  EXPECT_FALSE(Store().BordersVisible);
}

TEST_F(SessionStore, MeasuresSpritesAndTextsInPixels) {
  SceneObject& sign = CreateObject("Sign").SetLocalScale(2);
  sign.Add<SpriteRenderer>(Blank(100, 50));
  EXPECT_NEAR(DontDestroy::CalculatePixelSizes(sign, {}).x, 192, 0.01);
  EXPECT_NEAR(DontDestroy::CalculatePixelSizes(sign, {}).y, 96, 0.01);
  EXPECT_EQ(DontDestroy::CalculatePixelSizes(nullptr, {}), Vec3{});

  const FontPtr font = LoadFont("Fonts/Quicksand-Bold");
  // The dots add no width; two pixels of slack allow for rounding.
  EXPECT_NEAR(DontDestroy::CalculateLengthOfText("üü", font, 40),
              2 * DontDestroy::CalculateLengthOfText("u", font, 40), 2);
  EXPECT_EQ(DontDestroy::CalculateHeightOfText(".H.", font, 40),
            DontDestroy::CalculateHeightOfText("H", font, 40));
  EXPECT_EQ(DontDestroy::CalculateHeightOfText("", font, 40), 0);
}

TEST_F(SessionStore, LinesMeetOnlyWithinTheFirst) {
  Vec3 point;
  // Only the first line is bounded by its length. The second starts at y = 5 and points upwards,
  // yet meets the first at (1, 1), four lengths behind its own start.
  EXPECT_TRUE(DontDestroy::LineLineIntersection(point, {0, 1}, {4, 0}, {1, 5}, {0, 1}));
  EXPECT_EQ(point, Vec3(1, 1));
  // At x = 5 the meeting point is past the end of the first line, which stops at 4.
  EXPECT_FALSE(DontDestroy::LineLineIntersection(point, {0, 1}, {4, 0}, {5, 5}, {0, 1}));
  // Parallel lines, then lines at different depths, have no meeting point.
  EXPECT_FALSE(DontDestroy::LineLineIntersection(point, {0, 1}, {4, 0}, {1, 5}, {1, 0}));
  EXPECT_FALSE(DontDestroy::LineLineIntersection(point, {0, 1}, {4, 0}, {1, 5, 1}, {0, 1}));
  // A failed call also clears the point, which still held (1, 1) from the first.
  EXPECT_EQ(point, Vec3{});
  EXPECT_LT(Distance(DontDestroy::LineLineIntersection({1, 1}, {1, 2}, 1920, 1080), Vec3{0, 5}),
            0.001);
}

TEST_F(SessionStore, TheOlderOptionsPageChangesAndSavesThePreferences) {
  const auto& page = OpenOptionsPage();

  TapScreen({386, 420});  // the third control: the stick on the right
  Drag({1060, 150}, {909.5f, 150});
  TapScreen({1532, 530});  // the music switch, which has no picture for "on"
  TapScreen({100, 100});
  EXPECT_EQ(page.backPresses, 1);
  EXPECT_GT(Logged("DontDestroy::CreateOptionsPage, texture: "), 0);
  // After a reboot the values have to come from what was saved, not from what the page left in
  // memory.
  Reboot();
  EXPECT_EQ(UserSettings::playerControlType,
            UserSettings::PlayerControlType::JOYSTICK_TO_THE_RIGHT);
  EXPECT_NEAR(UserSettings::soundFXLevel, 0.25, 0.01);
  EXPECT_TRUE(UserSettings::musicOn);
}

TEST_F(SessionStore, TheOlderOptionsPageSaysWhatItCouldNotKeepAndKeepsItAsItWas) {
  using Control = UserSettings::PlayerControlType;
  OpenOptionsPage();
  RunFrames(2);
  // The strip has to be blank at first, or finding ink there later would prove nothing.
  EXPECT_FALSE(InkAtTheBottom());
  const struct {
    Vec2 tap;
    const char* notSaved;
  } cases[] = {{{386, 420}, "ControlsNotSaved"},
               {{960, 530}, "SoundNotSaved"}};  // a control, the effects
  for (const auto& each : cases) {
    {
      // Saving fails only within these braces, so the frames and checks that follow run with a
      // working store.
      const FailingStore failing;
      TapScreen(each.tap);
    }
    RunFrames(2);
    EXPECT_EQ(Store().OptionsNotSaved, each.notSaved);
    EXPECT_TRUE(InkAtTheBottom()) << each.notSaved;
  }
  {
    const FailingStore failing;
    Drag({1060, 150}, {909.5f, 150});
  }
  EXPECT_EQ(Store().OptionsNotSaved, "SoundNotSaved");
  EXPECT_EQ(Store().SfxVolumeLevel, UserSettings::soundFXLevel) << "the slider springs back";
  // The failed taps and the failed drag have left the settings as they were, not only reported the
  // failure.
  EXPECT_EQ(UserSettings::playerControlType, Control::JOYSTICK_TO_THE_LEFT);
  EXPECT_TRUE(UserSettings::soundFXOn);

  // The same tap again, now with saving possible: success clears the message and its text leaves
  // the page.
  TapScreen({386, 420});
  RunFrames(2);
  EXPECT_EQ(Store().OptionsNotSaved, "");
  EXPECT_FALSE(InkAtTheBottom());
  Reboot();
  EXPECT_EQ(UserSettings::playerControlType, Control::JOYSTICK_TO_THE_RIGHT);
  // The effects switch was tapped only while saving failed, so it must still be on.
  EXPECT_TRUE(UserSettings::soundFXOn);
}

}  // namespace
}  // namespace wex::testing
