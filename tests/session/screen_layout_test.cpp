/*
 * Pins down the placement arithmetic of the screen layout with hand-picked corners and sizes. The
 * first tests call the layout helpers directly on objects made on the spot. The camera tests add a
 * component, let frames run and then read the visible rectangle, since the component does its work
 * during frames.
 */
#include "platform/graphics/sprite.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/aspect_ratio.h"
#include "session/aspect_ratio_adjust.h"
#include "session/camera_screen_resolution.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

using namespace platform;
using ScreenLayout = ServicesTest;

TEST_F(ScreenLayout, TheHudsPartsStandAgainstTheCorners) {
  SceneObject& hud = CreateObject("Hud");
  hud.Add<SpriteRenderer>(
      CreateSprite(std::make_shared<Texture>(300, 100), {0, 0, 300, 100}, {0.5f, 0.5f}));
  SceneObject& label = CreateObject("Label").SetLocalScale(0.125f);
  label.Add<Widget>(Vec2{32, 80});
  const std::vector<Vec2> corners = {{-20, -10}, {20, 10}};

  // The sprite is 3 units wide, so its centre stands half of that inside the right edge: 20 - 1.5
  // = 18.5.
  EXPECT_EQ(WexHelper::CalculateHudPosition(hud, corners), Vec3(18.5f, 0));
  EXPECT_EQ(WexHelper::CalculateScorePosition(label, corners), Vec3(-13.5f, 8.5f));
  // The label is 32 * 0.125 = 4 units wide. 20 less the HUD's 3 and half of the label's 4 gives
  // 15.
  EXPECT_EQ(WexHelper::CalculateHighScorePosition(label, corners, hud), Vec3(15, 8.5f));
  EXPECT_EQ(WexHelper::CalculateZombiesLeftPosition(label, corners), Vec3(0, 9));
  // With fewer than two corners there is no rectangle, and the result is a point far off the
  // screen.
  EXPECT_EQ(WexHelper::CalculateHudPosition(hud, std::vector{corners[0]}),
            Vec3(-10000, -10000, -10000));
  EXPECT_NEAR(WexHelper::GetScreenWidthHeight(hud).x, 288, 0.01);
  EXPECT_EQ(WexHelper::GetScreenWidthHeight(label), (Vec2{-1, -1}));
}

TEST_F(ScreenLayout, HidingMovesThePlayersSignAndSwitchesOffByTag) {
  SceneObject& tobin = CreateObject("TobinHud");
  SceneObject& tilda = CreateObject("TildaHud", {1, 2});
  DontDestroy::Instance->SetPlayAs(CharacterchoiceArrows::CHARACTER_CHOICE::TILDA);
  WexHelper::ShowOrHideHudElements(false);
  // Only the sign of the character being played moves, and only in depth: x and y stay.
  EXPECT_EQ(tilda.Position(), Vec3(1, 2, kHiddenZ));
  EXPECT_EQ(tobin.Position(), Vec3{});
  WexHelper::ShowOrHideHudElements(true);
  EXPECT_EQ(tilda.Position().z, 30);

  SceneObject& house = CreateObject("House").SetTag("Property");
  WexHelper::ShowOrHideProperty(false);
  WexHelper::ShowOrHideProperty(true);
  // Showing does not undo hiding here: the house stays switched off.
  EXPECT_FALSE(house.Active());
}

TEST_F(ScreenLayout, ANarrowScreenSeesTheSameWidth) {
  for (const int width : {1920, 1440}) {
    // The width must be set before the reboot, and the component goes on the camera that exists
    // after it.
    config.screenWidth = width;
    Reboot();
    Camera::Main()->Object().Add<AspectRatioAdjust>();
    RunFrames(2);
    EXPECT_NEAR(Camera::Main()->View().width, 17.778, 0.001) << width;
  }
}

TEST_F(ScreenLayout, TheCameraFitHoldsTheWidthOrAnEdge) {
  Camera& camera = *Camera::Main();
  auto& fit = camera.Object().Add<CameraScreenResolution>();
  fit.adaptPosition = 1;
  RunFrames();
  const Rect atStart = camera.View();
  camera.orthographicSize = 4;
  RunFrames();
  EXPECT_NEAR(camera.View().width, atStart.width, 0.001);

  fit.maintainWidth = false;
  // Holding the width has replaced the 4, so it is set again for the other mode.
  camera.orthographicSize = 4;
  RunFrames();
  EXPECT_NEAR(camera.View().Max().x, atStart.Max().x, 0.001);
}

TEST_F(ScreenLayout, RatiosComeOutInTheirSmallestNumbers) {
  // Both sides are divided by their greatest common divisor: 1280 / 160 = 8 and 800 / 160 = 5.
  EXPECT_EQ(AspectRatio::GetAspectRatio(1280, 800), (Vec2{8, 5}));
  EXPECT_EQ(AspectRatio::GetAspectRatio(1024, 1024), (Vec2{1, 1}));
  EXPECT_EQ(AspectRatio::GetAspectRatio(1920, 1080, true), (Vec2{16, 9}));
  EXPECT_EQ(Logged("Aspect ratio is 16:9 (Resolution: 1920x1080)"), 1);
  AspectRatio::GetAspectRatio(0, 0);  // must come to an end
}

}  // namespace
}  // namespace wex::testing
