#include "platform/clock.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_loader.h"
#include "playfield/global_flock.h"
#include "session/level_loader.h"
#include "session/loading_screen.h"
#include "session/pause.h"
#include "session/timer_tests.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using namespace platform;
using StartUp = Play;

TEST_F(StartUp, TheMenuFollowsTheTitleOnceMoreThanAHundredZombiesAreAwake) {
  config.device.processorMegahertz = 800;
  config.device.processorCount = 1;
  config.device.memoryMegabytes = 512;
  Restart();
  Launch();
  GlobalFlock& flock = *GlobalFlock::Instance;
  ASSERT_EQ(flock.AmountOfEnabledFlock(), 100);
  EXPECT_FALSE(Find("LevelLoadingZombie"));

  flock.SetEnabled(false);
  RunFor(5s);
  EXPECT_EQ(ActiveSceneName(), "SplashScreen");
  EXPECT_NEAR(Find("LevelLoadingZombie")->Position().x, 3, 0.01) << "at the end of the full bar";

  flock.SetEnabled(true);
  RunUntilScene("MainMenu", 0.5s);
  EXPECT_TRUE(GlobalFlock::Instance) << "the spawner outlives the scene";
}

TEST_F(StartUp, ALevelLoaderOpensASceneByItsNumber) {
  RegisterScene("Levels/First", [] {});
  RegisterScene("Levels/Second", [] { CreateObject("marker").Add<TimerTests>(); });
  CreateObject("loader").Add<LevelLoader>().LoadLevel(1);
  RunUntilScene("Second", 1s);
  EXPECT_GE(Logged("LevelLoader::LoadAsynchronosly, progress: 0"), 1);
  EXPECT_EQ(Logged("LevelLoader::LoadAsynchronosly, progress: 1"), 1);
  EXPECT_EQ(Logged("TimerTests::Start"), 1);
}

TEST_F(StartUp, ALoadingScreenOpensTheMenuAfterTwoSeconds) {
  RegisterScene("Levels/MainMenu", [] {});
  BuildScene([] {
    CreateObject("screen").Add<LoadingScreen>().loadingBackground =
        LoadTexture("Sprites/Title/Dusk");
  });
  RunFor(1.9s);
  EXPECT_EQ(ActiveSceneName(), "Test");
  RunUntilScene("MainMenu", 0.2s);
}

TEST_F(StartUp, ThePauseKeyHoldsTimeAndResumesAtTheSamePace) {
  CreateObject("pause").Add<Pause>();
  PressKey(Key::Escape);
  EXPECT_EQ(TimeScale(), 0);
  PressKey(Key::Escape);
  EXPECT_EQ(TimeScale(), 1.25f);
}

}  // namespace
}  // namespace wex::testing
