/*
 * Builds a bare MainMenu in a scene of its own and drives it by taps at screen positions or by
 * calling its methods. The tests follow currentMenuState from page to page and into the game,
 * check that toggles outlast a reboot, and check the feedback for a failure.
 */
#include "frontend/main_menu.h"

#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene_loader.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using enum MainMenu::menuState;
using platform::LoadSprite;

class PlainMenu : public Play {
 protected:
  PlainMenu() {
    PrepareRun();
    UserSettings::soundFXOn = true;
    UserSettings::Instance->Object().SetName("Permanent");
    // The pictures are assigned while the scene is being built, before the two frames run below,
    // so the menu has them from its first frame.
    BuildScene([&] {
      platform::CreateObject("Main Camera", {0, 0, -10}).Add<platform::Camera>();
      SceneObject& object = platform::CreateObject("Menu");
      object.Add<platform::SpriteRenderer>(LoadSprite("Sprites/Menu/Coin"));
      menu = object.Add<MainMenu>();
      menu->menuBackground = menu->optionsBackground = platform::LoadTexture("Sprites/Menu/Table");
      menu->startButtonSprite = menu->optionsButtonSprite = menu->aboutButtonSprite =
          menu->mainMenuButtonSprite = LoadSprite("Sprites/Kit/ButtonWood");
      menu->whiteCross = LoadSprite("Sprites/Kit/Tick");
      menu->redCross = LoadSprite("Sprites/Kit/Box");
    });
    RunFrames(2);
  }

  /// Just inside the picture whose upper left corner is given, from the top of the screen.
  void TapPictureAt(float x, float y) { TapScreen({x + 20, 1080 - y - 20}); }

  Ref<MainMenu> menu;
};

TEST_F(PlainMenu, ItsPicturesLeadToThePagesAndIntoTheGame) {
  TapPictureAt(1433, 550);
  EXPECT_EQ(menu->currentMenuState, about);
  TapScreen({40, 40});
  EXPECT_EQ(menu->currentMenuState, mainMenu);
  TapPictureAt(1264, 340);
  EXPECT_EQ(menu->currentMenuState, options);

  // The state is set directly to return from the options. The tap that opened the about page
  // earlier must then do nothing, since its button has no picture.
  menu->currentMenuState = mainMenu;
  menu->aboutButtonSprite = nullptr;
  TapPictureAt(1433, 550);
  EXPECT_EQ(menu->currentMenuState, mainMenu);

  // MILO is set first so that finding TOBIN afterwards can only come from starting the game.
  DontDestroy::Instance->SetPlayAs(Character::MILO);
  TapPictureAt(1433, 110);
  RunUntilScene("Game Scene");
  EXPECT_EQ(DontDestroy::Instance->GetPlayAs(), Character::TOBIN);
}

TEST_F(PlainMenu, ItsTogglesAreStored) {
  menu->AdjustSoundFX();
  // Music is toggled twice and ends up on, while the sound, switched on by the fixture, is toggled
  // once and ends up off.
  menu->AdjustMusic();
  menu->AdjustJoystickSide();
  menu->AdjustMusic();
  EXPECT_EQ(menu->soundSelectedSprite, menu->redCross);
  Reboot();
  EXPECT_FALSE(UserSettings::soundFXOn);
  EXPECT_TRUE(UserSettings::musicOn);
  EXPECT_EQ(UserSettings::hudOnTheLeft, 0);
}

TEST_F(PlainMenu, AFailureIsHeardAndFeltOnlyIfVibrationIsOn) {
  // The round without vibration comes first, because nothing here empties the recorded vibrations
  // between rounds.
  for (const bool vibrate : {false, true}) {
    UserSettings::vibrationOn = vibrate;
    menu->fail();
    EXPECT_TRUE(menu->Object().Get<platform::AudioSource>()->IsPlaying());
    EXPECT_EQ(vibrations.empty(), !vibrate);
  }
}

}  // namespace
}  // namespace wex::testing
