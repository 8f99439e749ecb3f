/*
 * Glides between the rooms of the menu and checks what each arrival and return leaves behind:
 * state, music, coin counter, reachable buttons and positions. Most tests start with OpenMenu and
 * move with GlideBy, which is given the button to press and the place to arrive at. Others look at
 * single points of a glide, at what is stored or refused, at the lessons and the about page, and
 * at sound and language settings. A last walk checks the texts in three languages.
 */
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "scenes/menu/lessons.h"
#include "scenes/menu/menu_scene.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "support/disk_faults.h"
#include "support/menu_rooms.h"

namespace wex::testing {
namespace {

using enum presstoplay::STATE;

class Navigation : public MenuRooms {
 protected:
  // Needs a clip on the music source, as it reads the name through it.
  static std::string Music() { return SoundManager::Instance->musicSource->clip->name; }
};

// Kept in alphabetical order, because it is compared with ReachableButtons as a whole list, order
// included.
const Names kMainButtons = {"AboutButton",    "AchievementButton", "BigPlayButton",
                            "CoinShopButton", "HowToPlayButton",   "OptionsButton",
                            "ShopButton"};

TEST_F(Navigation, EveryRoomIsReachedAndLeftAsItWasFound) {
  OpenMenu();
  presstoplay& m = Menu();
  // Taken before the first glide, so every return is measured against the untouched layout and a
  // small drift per visit would add up over the six rooms.
  const Vec3 profileBox = m.profile.userProfile->Position();
  const Vec3 counter = m.coins.coinCounterSceneObject->Position();
  // Each row gives the way in, the way out, the place to arrive at and what should hold there. The
  // state need not be unique to a room: the play room and the options both keep MAIN_SCREEN. The
  // coin counter shows only in the options and the junk shop.
  const struct {
    Ref<SceneObject> in, out;
    Vec2 room;
    presstoplay::STATE state;
    const char* music;
    bool coins;
  } rooms[] = {
      {m.mainScreen.bigPlayButton, m.pressToPlay.mainMenuInPlayButton, menu::kPressToPlay,
       MAIN_SCREEN, "menu_waltz", false},
      {m.mainScreen.howToPlayButton, platform::Find("HowToPlayExitDoor"), menu::kHowToPlay,
       HOW_TO_PLAY, "ticking", false},
      {m.mainScreen.aboutButton, m.aboutPage.mainMenuInAboutButton, menu::kAbout, DEFAULT,
       "about_gentle_air", false},
      {m.mainScreen.optionsButton, m.options.optionsExitDoorButton, menu::kOptions, MAIN_SCREEN,
       "menu_waltz", true},
      {m.mainScreen.achievementButton, m.achievements.AchievemenMainMenutButton,
       menu::kAchievements, ACHIEVEMENTS, "menu_waltz", false},
      {m.mainScreen.shopButton, m.shop.milosJunkShopGoBackButton, menu::kJunkShop, MAIN_SHOP,
       "menu_waltz", true},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.in->Name());
    GlideBy(room.in, room.room);
    EXPECT_EQ(m.currentState, room.state);
    EXPECT_EQ(Music(), room.music);
    EXPECT_EQ(m.coins.coinCounterSceneObject->Active(), room.coins);

    GlideBy(room.out, menu::kMainScreen);
    EXPECT_EQ(m.currentState, MAIN_SCREEN);
    EXPECT_EQ(Music(), "menu_waltz");
    // Checked after every return, so a button left hidden or a leftover from the room just visited
    // fails under that room's name in the trace.
    EXPECT_EQ(ReachableButtons(), kMainButtons);
    EXPECT_TRUE(m.profile.userProfile->Active() && m.coins.coinCounterSceneObject->Active());
    EXPECT_LT(Distance(m.profile.userProfile->Position(), profileBox), 0.01f);
    EXPECT_LT(Distance(m.coins.coinCounterSceneObject->Position().Xy(), counter.Xy()), 0.01f);
  }
}

TEST_F(Navigation, NothingTakesAPressDuringAGlide) {
  OpenMenu();
  Press("AboutButton");
  // The comparison is exact, so the glide has to end on the target itself and not merely near it.
  // The check runs before each frame step, starting right after the press.
  while (Menu().Object().Position().Xy() != menu::kAbout) {
    ASSERT_EQ(ReachableButtons(), Names{});
    RunFrames();
  }
}

TEST_F(Navigation, NoGlideShowsWhatLiesBehindTheVillage) {
  OpenMenu();
  platform::Camera& camera = *platform::Camera::Main();
  // Magenta marks every spot that nothing covers, as the scenery is not expected to contain it.
  camera.background = {1, 0, 1};
  const std::pair<Vec2, Vec2> glides[] = {
      {menu::kMainScreen, menu::kOptions},         {menu::kMainScreen, menu::kAchievements},
      {menu::kMainScreen, menu::kHowToPlay},       {menu::kMainScreen, menu::kJunkShop},
      {menu::kMainScreen, menu::kAbout},           {menu::kMainScreen, menu::kCharacterChoice},
      {menu::kCharacterChoice, menu::kProgressMap}};
  for (const auto& [from, to] : glides) {
    for (const float share : {0.37f, 0.71f}) {
      // The camera is placed straight at 37 and 71 hundredths of the way, without running the
      // glide, so the same two views are captured each time.
      camera.Object().SetPosition({Lerp(from, to, share), -10});
      const TexturePtr screen = platform::CaptureScreen();
      int holes = 0;
      for (int y = 0; y < screen->Height(); ++y) {
        for (int x = 0; x < screen->Width(); ++x) {
          const Color pixel = screen->Pixel(x, y);
          // Pure magenta scores 1 - 0 = 1, while a grey scores 0. The threshold also catches
          // edges: an even mix of magenta and middle grey gives 0.75 - 0.25 = 0.5 and still counts
          // as a hole.
          holes += std::min(pixel.r, pixel.b) - pixel.g > 0.45f ? 1 : 0;
        }
      }
      EXPECT_EQ(holes, 0) << share << " of the way to " << to.x << ", " << to.y;
    }
  }
}

TEST_F(Navigation, ArrivingWritesNoPreferenceThatIsStoredAlreadyAndTheRestTogether) {
  OpenMenu();
  // The first visit has stored what it needed to, so the second, made while storing fails, should
  // have nothing to write and nothing to complain of in the log.
  Reboot();
  {
    const FailingStore failing;
    platform::LoadScene("Levels/MainMenu");
    ArriveInMenu();
  }
  EXPECT_EQ(Logged("NOT been saved"), 0);

  // A change refused on one key leaves the others as they were too.
  Reboot();
  // Both values are changed in memory only. Arriving in the menu is what tries to store them, and
  // there the refusal of PLAY_AS must hold back the vibration setting as well.
  UserSettings::vibrationOn = !UserSettings::vibrationOn;
  UserSettings::playAsTobin = Character::TILDA;
  {
    const FailingStore failing("PLAY_AS");
    platform::LoadScene("Levels/MainMenu");
    ArriveInMenu();
  }
  // Read before the reboot, while memory still holds the changed value. Reboot loads the stored
  // one, and the two must differ if nothing was written.
  const bool vibration = UserSettings::vibrationOn;
  Reboot();
  EXPECT_NE(UserSettings::vibrationOn, vibration);
}

TEST_F(Navigation, TheWelcomeAndTheSparklesShowUntilTheyHaveBeenSeenAndThatIsStored) {
  // Loads the scene without OpenMenu, so that the welcome is still there for the test to find and
  // press itself.
  const auto restartInMenu = [&] {
    Reboot();
    platform::LoadScene("Levels/MainMenu");
    RunUntilScene("MainMenu");
  };
  restartInMenu();
  EXPECT_EQ(ReachableButtons(), Names{"StartCanvasButton"});
  {
    // Neither the welcome nor the visit to the lessons can be recorded here. The sparkles
    // therefore stay, and after the next restart the welcome has to be pressed away again.
    const FailingStore failing;
    Press("StartCanvasButton");
    GlideBy(Menu().mainScreen.howToPlayButton, menu::kHowToPlay);
    EXPECT_TRUE(Menu().mainScreen.howToPlaySignParticleSystem->Active());
  }

  restartInMenu();
  Press("StartCanvasButton");
  GlideBy(Menu().mainScreen.howToPlayButton, menu::kHowToPlay);
  EXPECT_FALSE(Menu().mainScreen.howToPlaySignParticleSystem->Active());

  // Both were recorded in the previous run, so the main buttons can be reached at once.
  restartInMenu();
  EXPECT_EQ(ReachableButtons(), kMainButtons);
  EXPECT_FALSE(Menu().mainScreen.howToPlaySignParticleSystem->Active());
}

TEST_F(Navigation, TheLessonsTurnBothWays) {
  OpenMenu();
  GlideBy(Menu().mainScreen.howToPlayButton, menu::kHowToPlay);
  EXPECT_EQ(ReachableButtons(), (Names{"HowToPlayExitDoor", "PageRight"}));
  // Looks for every page after each turn, so exactly one may be found: a page that stays behind
  // fails just as a missing one does.
  const auto turn = [&](const char* arrow, int toPage) {
    Press(arrow);
    for (int page = 1; page <= menu::kLessonCount; ++page) {
      EXPECT_EQ(bool(platform::Find("HowToPlayPage" + std::to_string(page))), page == toPage);
    }
  };
  for (int page = 2; page <= menu::kLessonCount; ++page) turn("PageRight", page);
  // At the last page only the way back is offered, just as the first page offered only the way on.
  EXPECT_EQ(ReachableButtons(), (Names{"HowToPlayExitDoor", "PageLeft"}));
  for (int page = menu::kLessonCount - 1; page >= 1; --page) turn("PageLeft", page);
}

TEST_F(Navigation, TheAboutPageTellsItsStoryAndOpensOnlyAnAddressThatIsOne) {
  OpenMenu();
  GlideBy(Menu().mainScreen.aboutButton, menu::kAbout);
  // The placeholder in the text must have been replaced by the time the page is seen.
  EXPECT_EQ(TextOf("AboutVersionNumber").find("VERSIONNUMBER"), std::string::npos);
  Press("AboutInfoButton");
  EXPECT_TRUE(platform::Find("AboutWriting") && !platform::Find("AboutSign"));
  Press("AboutInfoOffButton");
  EXPECT_TRUE(!platform::Find("AboutWriting") && platform::Find("AboutSign"));

  // An address of nothing but blanks is dropped without a trace, so the list of opened addresses
  // holds the second one alone.
  Menu().OpenWebSite(" \t");
  Menu().OpenWebSite("https://example.org/");
  EXPECT_EQ(openedAddresses, Names{"https://example.org/"});
}

TEST_F(Navigation, TheChaseRunsOnlyWhileItCanBeSeen) {
  OpenMenu();
  EXPECT_TRUE(platform::FindAllWithTag("p2p").empty());
  GoToCharacterChoice();
  // Turning back at once must not leave the room empty.
  GlideBy(Menu().choice.mainMenuInChoosingButton, menu::kPressToPlay);
  // The wait gives anything still pending from the room just left time to take effect before the
  // four are counted.
  RunFor(2s);
  EXPECT_EQ(platform::FindAllWithTag("p2p").size(), 4u);
  GlideBy(Menu().pressToPlay.mainMenuInPlayButton, menu::kMainScreen);
  EXPECT_TRUE(platform::FindAllWithTag("p2p").empty());
}

TEST_F(Navigation, MusicThatWasSwitchedOffStaysOff) {
  PrepareRun();
  // Switch and level are set before the menu opens. They are separate: music stays off while its
  // volume is still 0.6, and the sound effects are untouched.
  SoundManager::Instance->SetMusicOn(false);
  UserSettings::musicLevel = 0.6f;
  OpenMenu();
  EXPECT_FALSE(SoundManager::Instance->MusicOn());
  EXPECT_FLOAT_EQ(SoundManager::Instance->MusicVolume(), 0.6f);
  EXPECT_TRUE(SoundManager::Instance->SoundOn());
}

TEST_F(Navigation, ALanguageChosenInTheOptionsReachesEveryRoom) {
  OpenMenu();
  Menu().SelectLanguage("d");
  RunFrames();
  EXPECT_EQ(TextOf("BigPlayButton"), "SPIELEN");
  EXPECT_EQ(TextOf("LessonTitle"), "Verteidige das Dorf");
  // The lessons room is never entered. Its handler is called directly, to show that a page turned
  // to after the change is in the new language too.
  Menu().h2p_pg1_arrow_right();
  EXPECT_EQ(TextOf("LessonTitle"), "Bleib in Bewegung");
}

class MenuTexts : public MenuRooms, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuTexts, AreThereAndFit) {
  Walk(GetParam(), [&](const std::string& stop) { ExpectLegibleTexts(stop); });
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTexts, ::testing::Values("gb", "us", "d"));

}  // namespace
}  // namespace wex::testing
