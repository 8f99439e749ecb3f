/*
 * Follows the player from the carousel of characters over the progress map and the loading screen
 * into the level. The tests set the saved progress, press buttons and let the view glide, then
 * compare which objects are active, where the view stands and what was handed to DontDestroy for
 * the game. The loading caption is read from the captured picture itself. Later steps rely on
 * earlier ones having settled, so a glide or a turn is given its time before anything is read.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/compose.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "scenes/menu/menu_scene.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "support/disk_faults.h"
#include "support/menu_play.h"

namespace wex::testing {
namespace {

class GameStart : public MenuPlay {
 protected:
  static std::string Pattern(const std::vector<Ref<SceneObject>>& things) {
    std::string pattern;
    // One character for each object in the order given, with # for an active one, so a whole row
    // of buttons or clouds can be compared as a short string.
    for (const auto& each : things) pattern += each->Active() ? '#' : '.';
    return pattern;
  }
  static std::string SkillsShown() {
    const auto& choice = Menu().choice;
    return Pattern({choice.tobinsChoiceText, choice.tildasChoiceText, choice.milosChoiceText});
  }
  /// Which of the loading screen's two captions is drawn, told by the width of its orange letters.
  static std::string LoadingCaption() {
    const TexturePtr screen = platform::CaptureScreen();
    const Color ink = Color::Hex(0xdc7826);
    // Its rows, counted from the top, where the caption's are; the picture counts from the bottom.
    const int top = screen->Height() / 2 + 180;
    // The range starts out empty, with left beyond right: the first orange pixel sets both ends,
    // and without one right stays below left, which is reported as "nothing".
    int left = screen->Width();
    int right = -1;
    for (int y = top; y < top + 40; ++y) {
      for (int x = 0; x < screen->Width(); ++x) {
        // Rows are turned over for the picture. In one 1080 high, top is 540 + 180 = 720, which is
        // row 1080 - 1 - 720 = 359 from below.
        const Color pixel = screen->Pixel(x, screen->Height() - 1 - y);
        // The three differences together must stay below 0.06, about 15 steps of 255, so the
        // blended edges of the letters are left out.
        if (std::abs(pixel.r - ink.r) + std::abs(pixel.g - ink.g) + std::abs(pixel.b - ink.b) <
            0.06f) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    if (right < left) return "nothing";
    const auto distance = [&](const char* key) {
      const platform::FontPtr font = platform::LoadFont("Fonts/Big_Bottom_Typeface_Normal");
      // The measured width cannot match the calculated one exactly, so the caption whose length
      // comes nearer is taken.
      return std::abs(DontDestroy::CalculateLengthOfText(Translate(key), font, 28) -
                      (right - left));
    };
    return distance("HordeInbound") < distance("PreparingDefenses") ? "HordeInbound"
                                                                    : "PreparingDefenses";
  }
};

TEST_F(GameStart, TheCarouselTurnsToWhoeverWasPlayedLast) {
  const struct {
    Character saved;
    const char* name;
    const char* skills;
  } cases[] = {{Character::TOBIN, "TOBIN", "#.."},
               {Character::TILDA, "TILDA", ".#."},
               {Character::MILO, "MILO", "..#"},
               {Character::UNKNOWN, "TOBIN", "#.."}};
  for (const auto& each : cases) {
    // The run is prepared anew for each case and the saved character set afterwards; an unknown
    // one must lead to Tobin.
    PrepareRun();
    UserSettings::playAsTobin = each.saved;
    OpenMenu();
    // The carousel may first have to turn, so it gets time to come to rest before the name and the
    // skills are read.
    RunFor(1.5s);
    EXPECT_EQ(platform::FindOfType<CharacterchoiceArrows>()->currentStatus,
              CharacterchoiceArrows::CHARACTER_CHOICE_STATUS::READY);
    EXPECT_EQ(TextOf("PlayingAsText"), each.name);
    EXPECT_EQ(SkillsShown(), each.skills);
  }
}

TEST_F(GameStart, TheArrowsGoRoundAndMiloMustBeRescuedFirst) {
  OpenMenu();
  GoToCharacterChoice();
  const struct {
    const char* arrow;
    std::string name;
    const char* place;
  } turns[] = {{"ArrowRight", "TILDA", "TildasPlace"}, {"ArrowRight", "MILO", "MilosPlace"},
               {"ArrowRight", "TOBIN", "TobinsPlace"}, {"ArrowLeft", "MILO", "MilosPlace"},
               {"ArrowLeft", "TILDA", "TildasPlace"},  {"ArrowLeft", "TOBIN", "TobinsPlace"}};
  for (const auto& turn : turns) {
    Press(turn.arrow);
    RunFor(0.6s);
    EXPECT_EQ(TextOf("PlayingAsText"), turn.name);
    // Only the place in front has its full size, so a scale of 1 shows that the carousel has
    // turned and not just the name.
    EXPECT_NEAR(platform::Find(turn.place)->LocalScale().x, 1, 0.001) << "is not in front";
    // Milo can be looked at, but both the button that plays and the one that chooses are missing
    // until he has been rescued.
    EXPECT_EQ(bool(platform::Find("PressToReallyPlayButton")), turn.name != "MILO");
    EXPECT_EQ(bool(platform::Find("TobinChooseBrownButton")), turn.name != "MILO");
  }

  // Set while the menu is open, so the change must take effect without opening it again. The six
  // turns ended at Tobin, and two steps to the right lead over Tilda to Milo.
  UserSettings::gamerSecretNeighbourSaved = true;
  Press("ArrowRight");
  Press("ArrowRight");
  RunFor(1.2s);
  EXPECT_EQ(SkillsShown(), "..#");
  Press("TobinChooseBrownButton");
  // Choosing one figure must also put the one chosen before back to idle, so both are looked at in
  // both poses.
  EXPECT_TRUE(platform::Find("MiloChosen") && platform::Find("tobin idle"));
  EXPECT_FALSE(platform::Find("MiloIdle") || platform::Find("tobin chosen"));
  Reboot();
  EXPECT_EQ(UserSettings::playAsTobin, Character::MILO);
}

TEST_F(GameStart, TheMapShowsHowFarThePlayerHasCome) {
  OpenMenu();
  const struct {
    // In the row 3, 5, 2 three levels are shown, so three buttons are lit and two of the four
    // clouds are gone. More levels are available, but only the arrow to the next one appears.
    // Level 3 is highlighted because only two have been played.
    int shown, available, played;
    const char *buttons, *arrows, *clouds, *highlights;
  } cases[] = {
      {1, 1, 0, "#....", "....", "####", "#...."}, {1, 2, 1, "#....", "#...", "####", "....."},
      {3, 5, 2, "###..", "..#.", "..##", "..#.."}, {5, 5, 4, "#####", "....", "....", "....#"},
      {5, 6, 5, "#####", "....", "....", "....."}, {0, 1, 7, "#####", "....", "####", "....."},
  };
  const auto& map = Menu().map;
  for (const auto& each : cases) {
    UserSettings::gamerMaxShownLevel = each.shown;
    UserSettings::gamerMaxAvailableLevel = each.available;
    UserSettings::gamerMaxPlayedLevel = each.played;
    // Brings the map up to date with the settings just changed, without opening the menu again.
    Menu().Progressmap();
    EXPECT_EQ(Pattern(map.Buttons()), each.buttons);
    EXPECT_EQ(Pattern(map.Arrows()), each.arrows);
    EXPECT_EQ(Pattern(map.Clouds()), each.clouds);
    EXPECT_EQ(Pattern(map.Highlights()), each.highlights);
  }
  // Only the last row has 0, which lies outside 1 to 5. It gives four messages in a single pass,
  // with all the buttons lit and all the clouds left in place.
  EXPECT_EQ(Logged("Unknown UserSettings.gamerMaxShownLevel: 0"), 4);
}

TEST_F(GameStart, TheMapsCaptionIsDrawnOnlyOnItsPlate) {
  OpenMenu();
  GoToCharacterChoice();
  // The caption's middle, in pixels from the lower left.
  const Vec2 caption{static_cast<float>(platform::ScreenWidth()) / 2, 88};
  // The plate's rectangle is in world units and the caption's middle in pixels, so both corners go
  // through the camera first. A missing plate counts as not being under the caption.
  const auto onItsPlate = [&] {
    const auto plate = platform::Find("CaptionPlate");
    if (!plate) return false;
    const Rect world = plate->Get<platform::Widget>()->WorldRect();
    const platform::Camera& camera = *platform::Camera::Main();
    const Vec2 low = camera.WorldToScreen({world.x, world.y});
    const Vec2 high = camera.WorldToScreen(world.Max());
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.Contains(caption);
  };
  int captioned = 0;
  int bare = 0;
  Press(Menu().choice.pressToReallyPlayBrownButton);
  RunUntil(
      [&] {
        // The condition also takes the samples: each time it is asked, a frame with the caption is
        // counted, and counted again as bare if the plate is not beneath it. It is fulfilled when
        // the view reaches the map.
        if (Menu().showProgressText) ++captioned, bare += !onItsPlate();
        return Menu().Object().Position().Xy() == menu::kProgressMap;
      },
      3s);
  RunFor(1s);
  // Without this check the next one would also pass if the caption had never been drawn.
  EXPECT_GT(captioned, 0);
  EXPECT_EQ(bare, 0) << "of " << captioned << " frames with the caption, on the way to the map";
  EXPECT_TRUE(onItsPlate()) << "on the map";

  GlideBy(Menu().map.progressMapGoBackButton, menu::kCharacterChoice);
  EXPECT_FALSE(platform::Find("CaptionPlate")) << "with the caption gone";
}

TEST_F(GameStart, AnArrowClearsOneCloudAndTheMapCanStillBeLeft) {
  PrepareRun();
  UserSettings::gamerMaxAvailableLevel = 3;
  OpenMenu();
  GoToMap();
  Press("LakeArrowButton");
  // Nothing can be pressed while the cloud is clearing, not even the way back.
  EXPECT_TRUE(ReachableButtons().empty());
  RunFor(1.2s);
  // One arrow opens one level, although three are available; the arrow to the next level is
  // offered in its turn.
  EXPECT_EQ(UserSettings::gamerMaxShownLevel, 2);
  EXPECT_EQ(ReachableButtons(), (Names{"CliffArrowButton", "MarketSquareLevelButton",
                                       "ProgressMapGoBackButton", "TwoBridgesLevelButton"}));
  EXPECT_TRUE(Menu().showProgressText);

  GlideBy(Menu().map.progressMapGoBackButton, menu::kCharacterChoice);
  // Two more seconds, in which nothing left over from the map may move the view again or bring its
  // caption back.
  RunFor(2s);
  EXPECT_EQ(Menu().Object().Position().Xy(), menu::kCharacterChoice);
  EXPECT_FALSE(Menu().showProgressText);
}

TEST_F(GameStart, TheMapAndTheMusicFollowTheSkin) {
  OpenMenu();
  GoToCharacterChoice();
  // Only the looks that the skin chooses are made ready.
  const auto planned = [](const std::string& path) {
    // Looks are told apart by the picture they share and not by name: the rehearsal lists
    // pictures, and one counts as planned if this very object is among them.
    const platform::Picture* picture = platform::LoadSprite(path)->SourceTexture()->Shown().get();
    return std::ranges::any_of(platform::RehearseScene(1920, 1080),
                               [&](const auto& each) { return each.picture.get() == picture; });
  };
  using enum UserSettings::SKINS;
  for (const auto skin : {HALLOWEEN_MAPS, HALLOWEEN_SKINS, HALLOWEEN_ALL, DEFAULT}) {
    UserSettings::gamerSkin = skin;
    // The map is entered anew in each pass, after the skin has changed, and left again at the end,
    // so that the next skin is picked up in the same way.
    GlideBy(Menu().choice.pressToReallyPlayBrownButton, menu::kProgressMap);
    const std::string look = UserSettings::UsesHalloweenMaps() ? "Halloween" : "Normal";
    const auto& map = Menu().map;
    EXPECT_EQ(map.progressionMap->Get<platform::PictureRenderer>()->sprite->Name(), "Map" + look);
    EXPECT_EQ(map.eyeBrowsLevelButton->Get<platform::Image>()->sprite->Name(), "Level" + look);
    // A skin for the maps or the figures alone leaves the music as it is; only the one for
    // everything changes it.
    EXPECT_EQ(SoundManager::Instance->musicSource->clip->name.starts_with("halloween"),
              skin == HALLOWEEN_ALL);
    for (const char* each : {"Normal", "Halloween"}) {
      // Exactly one of the two maps may be planned, so the look that is not worn costs no
      // preparation.
      EXPECT_EQ(planned(std::string("Sprites/Menu/Map") + each), each == look) << each;
    }
    EXPECT_EQ(planned("Sprites/Figures/Large/TildaHalloween/HeadFront"),
              UserSettings::WearsHalloweenCostume());
    GlideBy(map.progressMapGoBackButton, menu::kCharacterChoice);
  }
}

TEST_F(GameStart, EachLevelButtonStartsItsLevelWithWhoeverIsInFront) {
  for (int level = 1; level <= 5; ++level) {
    PrepareRun();
    UserSettings::gamerMaxAvailableLevel = 5;
    OpenMenu();
    // Odd levels are played with Tilda and even ones with Tobin, so a character left over from the
    // pass before would show.
    const Character who = level % 2 ? Character::TILDA : Character::TOBIN;
    StartGameFromMenu(level, who);
    // Levels count from 1 on the map and from 0 in the game, so the button for level 3 hands over
    // 2.
    EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, level - 1);
    EXPECT_EQ(DontDestroy::Instance->GetPlayAs(), who);
    EXPECT_TRUE(DontDestroy::Instance->IsSinglePlayerGame());
  }
}

TEST_F(GameStart, AChoiceThatCannotBeStoredIsToldBeforeTheGameStartsWithIt) {
  PrepareRun();
  UserSettings::playAsTobin = Character::TOBIN;
  OpenMenu();
  GoToCharacterChoice();
  TurnTo(Character::TILDA);
  {
    // The store fails only during this one press, so nothing but the storing of the choice is
    // affected.
    const FailingStore failing;
    Press(Menu().choice.pressToReallyPlayBrownButton);
  }
  EXPECT_TRUE(Menu().settings.saveFailedNotice->Active());
  EXPECT_EQ(TextOf("SaveFailedText"), Translate("CharacterNotSaved"));
  RunFor(1.5s);
  ExpectLegibleTexts("the notice");
  EXPECT_FALSE(Menu().Object().Position().Xy() == menu::kProgressMap) << "the start waits";
  // The setting goes on saying what is stored. The new choice is held for the coming game alone,
  // which the last check finds as Tilda.
  EXPECT_EQ(UserSettings::playAsTobin, Character::TOBIN);

  // Closing the notice is what lets the start go on, without a second press of the play button.
  GlideBy(platform::Find("SaveFailedOKButton"), menu::kProgressMap);
  EXPECT_FALSE(Menu().settings.saveFailedNotice->Active());
  Press(Menu().map.Buttons().at(0));
  RunUntilScene("Game Scene");
  EXPECT_EQ(DontDestroy::Instance->GetPlayAs(), Character::TILDA);
}

TEST_F(GameStart, OnASlowDeviceTheGlidesAndTheLoadingScreenWakeThePool) {
  // The device has to be described before the restart, so that everything that measures it at
  // launch sees the slow one.
  config.device.processorMegahertz = 600;
  config.device.processorCount = 1;
  config.device.memoryMegabytes = 512;
  Restart();
  Launch();
  ArriveInMenu();
  // Still read after the game scene has taken over, so the flock has to outlive the menu.
  const GlobalFlock& flock = *GlobalFlock::Instance;
  const int awake = flock.AmountOfEnabledFlock();
  GoToMap();
  // The glides alone must wake at least 15 members. The flock as a whole is not enabled until the
  // level has been loaded.
  EXPECT_GE(flock.AmountOfEnabledFlock(), awake + 15);
  ASSERT_FALSE(flock.FlockEnabled());

  Press("MarketSquareLevelButton");
  const Ref<SceneObject> zombie = Menu().loading.levelLoadingZombie;
  const float start = zombie->Position().x;
  RunFor(1s);
  EXPECT_GT(zombie->Position().x, start);
  EXPECT_TRUE(ReachableButtons().empty());
  EXPECT_EQ(LoadingCaption(), "HordeInbound");
  // As though the load had begun 2.25 s ago, which a slow device can well take.
  Menu().loading.loadingStart -= 1250 * platform::kTicksPerMillisecond;
  RunFrames();
  EXPECT_EQ(LoadingCaption(), "PreparingDefenses");
  RunUntilScene("Game Scene");
  EXPECT_TRUE(flock.FlockEnabled());
}

TEST_F(GameStart, ALoadCanBeHurriedOrDoneAtOnce) {
  OpenMenu();
  // Called before any load has begun, which must do no harm; the same call below lets the waiting
  // load go ahead.
  Menu().SceneLoad();
  Menu().StartSPGame(1);
  const platform::SceneLoadPtr load = Menu().async;
  Menu().StartSPGame(2);
  // A second start while a load is under way is ignored: the load stays the same and so does the
  // level, which is 1 and not 2 at the end.
  EXPECT_EQ(Menu().async, load);
  Menu().SceneLoad();
  EXPECT_TRUE(load->allowActivation);
  RunUntilScene("Game Scene");
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 1);

  OpenMenu();
  Menu().StartRoutine(Menu().AsynchronousLoad("ignored"));
  // The name passed in makes no difference, and the short limit shows that this way does not wait
  // on the loading screen.
  RunUntilScene("Game Scene", 0.1s);

  OpenMenu();
  Menu().PlayNetworkedGame();
  EXPECT_EQ(DontDestroy::Instance->GetPlayAs(), Character::TILDA);
  EXPECT_FALSE(DontDestroy::Instance->IsSinglePlayerGame());
}

TEST_F(GameStart, TwoPlayersGoStraightFromTheCarouselIntoTheGame) {
  OpenMenu();
  GoToCharacterChoice(false);
  Press("PressToReallyPlayButton");
  EXPECT_TRUE(platform::Find("ProgressionLoadingScreen") && !platform::Find("CharacterChoice"));
  RunFrames();
  // There is no map on this way, and the caption is the later one from the first frames on, where
  // a single player first reads the other.
  EXPECT_EQ(LoadingCaption(), "PreparingDefenses");
  EXPECT_FALSE(DontDestroy::Instance->IsSinglePlayerGame());
  EXPECT_TRUE(RunUntil([&] { return Logged("ptp::smpg, total time taken: ") == 1; }));
  // The time has been logged, but the scene is still held back and must not start by itself.
  EXPECT_FALSE(Menu().async->allowActivation);
}

}  // namespace
}  // namespace wex::testing
