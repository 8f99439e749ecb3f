/*
 * Follows the program from its launch to the menu, along with the small components that load
 * scenes or stop time. Launch settings are changed before Restart and Launch, because the start
 * reads them. The scene tests register scenes of their own and watch the active scene's name on
 * both sides of a time limit.
 */
#include <chrono>
#include <thread>

#include "platform/clock.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "playfield/global_flock.h"
#include "scenes/game.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/level_loader.h"
#include "session/loading_screen.h"
#include "session/pause.h"
#include "session/timer_tests.h"
#include "support/play.h"
#include "support/process.h"

namespace wex::testing {
namespace {

using namespace platform;
using StartUp = Play;

TEST_F(StartUp, ASecondCopyOnTheSameProfileSaysSoInThePlayersLanguageAndLeavesItAlone) {
  {
    // The other process takes the folder, leaves "d" as its language and sleeps. It lives as long
    // as this block, so the folder is free again before the restart below.
    const Process first([] {
      HoldSaveFolder();
      LeaveNoteForLaterCopies("d");
      pause();
    });
    // The first copy may be slow to start on a busy machine: wait for it in real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (NoteOfTheHolder() != "d" && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(NoteOfTheHolder(), "d") << "the first copy never took the folder";
    StartGame();
    ASSERT_TRUE(RunUntilScene("SecondCopy"));
    // The language can only come from the holder's note: this copy does not open the preferences,
    // as the checks below show.
    const LanguageTable german = WexHelper::ReadInLanguageStrings("d").value();
    EXPECT_EQ(TextOf("SecondCopyText"), german.at("AlreadyRunning"));
    EXPECT_EQ(TextOf("SecondCopyQuitButton"), german.at("Close"));
    EXPECT_FALSE(UserSettings::Instance);
    EXPECT_FALSE(FileExists(SaveFilePath("preferences.db")));
    Press("SecondCopyQuitButton");
    EXPECT_TRUE(QuitRequested());
  }
  // The first has gone, however it went.
  Restart();
  Launch();
  EXPECT_EQ(ActiveSceneName(), "SplashScreen");
  // The new launch has taken the folder over and replaced the note with its own language.
  EXPECT_EQ(NoteOfTheHolder(), "gb");
}

TEST_F(StartUp, TheMenuFollowsTheTitleOnceMoreThanAHundredZombiesAreAwake) {
  config.device.processorMegahertz = 800;
  config.device.processorCount = 1;
  config.device.memoryMegabytes = 512;
  Restart();
  Launch();
  GlobalFlock& flock = *GlobalFlock::Instance;
  // Exactly 100 are awake, which is one too few for the menu to open.
  ASSERT_EQ(flock.AmountOfEnabledFlock(), 100);
  EXPECT_FALSE(Find("LevelLoadingZombie"));

  // With the spawner off the count stays at 100, so the title must stay however long it runs.
  flock.SetEnabled(false);
  RunFor(5s);
  EXPECT_EQ(ActiveSceneName(), "SplashScreen");
  EXPECT_NEAR(Find("LevelLoadingZombie")->Position().x, 3, 0.01) << "at the end of the full bar";

  // One more zombie now takes the count past 100, and the menu follows within half a second.
  flock.SetEnabled(true);
  RunUntilScene("MainMenu", 0.5s);
  EXPECT_TRUE(GlobalFlock::Instance) << "the spawner outlives the scene";
}

TEST_F(StartUp, ALevelLoaderOpensASceneByItsNumber) {
  RegisterScene("Levels/First", [] {});
  RegisterScene("Levels/Second", [] { CreateObject("marker").Add<TimerTests>(); });
  // Scenes are numbered from 0 in the order of registration, so 1 is the second. Its name is the
  // last part of its path.
  CreateObject("loader").Add<LevelLoader>().LoadLevel(1);
  RunUntilScene("Second", 1s);
  // Progress 0 may be logged for several frames, but the end of loading only once.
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
  // 1.9 s is just short of the two seconds, and the 0.2 s that follow reach just past them.
  RunFor(1.9s);
  EXPECT_EQ(ActiveSceneName(), "Test");
  RunUntilScene("MainMenu", 0.2s);
}

TEST_F(StartUp, ThePauseKeyHoldsTimeAndResumesAtTheSamePace) {
  CreateObject("pause").Add<Pause>();
  PressKey(Key::Escape);
  EXPECT_EQ(TimeScale(), 0);
  PressKey(Key::Escape);
  // Normal pace in this game is a time scale of 1.25, so resuming must not set it to 1.
  EXPECT_EQ(TimeScale(), 1.25f);
}

}  // namespace
}  // namespace wex::testing
