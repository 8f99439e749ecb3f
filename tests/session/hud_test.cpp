/*
 * Plays the HUD in running levels: score, health needle, character signs, pause dialog, results
 * button and screenshots. Buttons, sliders and keys are worked as a player would, and the outcome
 * is read from scene objects, settings or files. Tests of stored settings restart the program and
 * prepare a new run before they look again.
 */
#include "session/hud.h"

#include <algorithm>
#include <filesystem>

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "session/game_logic.h"
#include "support/disk_faults.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using platform::Find;
using ControlType = UserSettings::PlayerControlType;

// Shared readings of the HUD. They look the objects up afresh on each call, since a restart or a
// new level replaces them.
class Hud : public Play {
 protected:
  static HUD& TheHud() { return *Session().hudScript; }
  static float Needle() { return TheHud().hUDHealthGauge->LocalRotation(); }
  static Vec2 StickCorner() {
    return platform::Camera::Main()->WorldToScreen(
        Find("VirtualJoystickContainer")->Position().Xy());
  }

  // The tick is part of the button's picture, so it is recognised by colour: the chosen pixel is
  // greener than it is red.
  static bool Ticked(std::string_view button) {
    const Color middle =
        Find(button)->Get<platform::Image>()->sprite->SourceTexture()->Pixel(44, 26);
    return middle.g > middle.r;
  }

  // A folder that does not exist yet counts as empty, because the error code keeps the iterator
  // from throwing. The names are sorted, as the file system promises no order.
  static std::vector<std::string> PicturesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
      if (file.path().extension() == ".png") names.push_back(file.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }
};

// Six digits are a minimum: short scores are padded with zeros, while a seventh digit is not cut
// off.
TEST_F(Hud, ShowsTheScoreInAtLeastSixDigits) {
  StartEmptyLevel(0);
  Session().AddScore(7);
  RunFrames();
  EXPECT_EQ(TextOf("PlayerScore"), "000007");
  Session().AddScore(1234560);
  RunFrames();
  EXPECT_EQ(TextOf("PlayerScore"), "1234567");
}

// The full swing is 266 degrees, so health 50 of 100 stands at 133. The needle is half way there
// after 1.25 s and has arrived by 2.65 s.
TEST_F(Hud, TheNeedleFollowsTheHealthAndHurriesWhenItIsLow) {
  StartEmptyLevel(0);
  Hero().SetHealth(50);
  RunFor(1.25s);
  EXPECT_NEAR(Needle(), 133 / 2.0, 2);
  RunFor(1.4s);
  EXPECT_FLOAT_EQ(Needle(), 133);

  // From 133 to 239.4 is 106.4 degrees, which would take 2 s at the earlier pace; at low health it
  // must be done within 0.9 s.
  Hero().SetHealth(10);
  RunFor(0.9s);
  EXPECT_FLOAT_EQ(Needle(), 266 * 0.9f);

  Hero().SetHealth(100);
  RunFor(1s);
  // The needle is still on its way back from the healing here, and two frames must be enough to
  // put it at the low mark again.
  Hero().SetHealth(10);
  RunFrames(2);
  EXPECT_FLOAT_EQ(Needle(), 266 * 0.9f) << "healed and hurt again on the way";
}

TEST_F(Hud, EachCharacterHasASignAndAPerk) {
  StartLevel(0, Character::TOBIN);
  // Tobin's speed is the base that the extra speeds of the others are measured against.
  const float speed = Hero().Speed();
  for (const auto& [who, sign, health, extraSpeed, fourthSlot] :
       {std::tuple{Character::TOBIN, "Tobin hud", 100, 0, true},
        {Character::TILDA, "Tilda hud", 125, 6, false},
        {Character::MILO, "Milo hud", 100, 5, false}}) {
    SCOPED_TRACE(sign);
    StartLevel(0, who);
    EXPECT_EQ(Hero().GetHealth(), health);
    EXPECT_EQ(Hero().MaxHealth(), health);
    EXPECT_EQ(Hero().Speed(), speed + extraSpeed);
    EXPECT_EQ(static_cast<bool>(Find("BonusButton3")), fourthSlot);
    EXPECT_EQ(TextOf(sign), "R: <size=30>1</size>");
    for (const std::string other : {"Tobin hud", "Tilda hud", "Milo hud"}) {
      // The signs of the other characters stay in the scene and are only moved out of view, so
      // their depth is checked rather than their absence.
      EXPECT_EQ(Find(other)->Position().z, other == sign ? 0 : kHiddenZ) << other;
    }
  }
}

// The strip begins near x = 1749: 1755 lies on it and 1740 does not, until the two further
// arguments widen the test. The gauge counts too, although 1700 is left of the strip.
TEST_F(Hud, TheStripAndTheGaugeCountAsHud) {
  StartLevel(0);
  EXPECT_NEAR(Session().GetGuiRect().x, 1749, 1);
  EXPECT_TRUE(Session().UnderGUI({1755, 300}));
  EXPECT_FALSE(Session().UnderGUI({1740, 300}));
  EXPECT_TRUE(Session().UnderGUI({1740, 300}, true, true));
  EXPECT_TRUE(Session().UnderGUI({1700, 1000}));
}

TEST_F(Hud, ThePauseDialogChangesAndStoresTheControls) {
  StartEmptyLevel(0);
  // The stick's place on the screen shows the setting at work: x = 60 on the left, 1580 on the
  // right, and no stick at all for tilting.
  EXPECT_NEAR(Distance(StickCorner(), Vec2{60, 67}), 0, 0.1);
  Press("PauseButton");
  EXPECT_TRUE(Ticked("LeftSideButton"));

  Press("TiltButton");
  EXPECT_FALSE(Ticked("LeftSideButton"));
  EXPECT_TRUE(Ticked("TiltButton"));
  Press("PauseContinueButton");
  EXPECT_FALSE(Find("VirtualJoystickContainer"));

  Press("PauseButton");
  Press("RightSideButton");
  EXPECT_FALSE(Find("VirtualJoystickContainer")) << "not while the dialog is open";
  Press("PauseContinueButton");
  EXPECT_NEAR(Distance(StickCorner(), Vec2{1580, 67}), 0, 0.1);
  // The moved stick must also steer, not just appear on the other side.
  WalkTo(Hero().Object().Position().Xy() + Vec2{0, -1.5f});

  Restart();
  PrepareRun();
  EXPECT_EQ(UserSettings::playerControlType, ControlType::JOYSTICK_TO_THE_RIGHT);
}

TEST_F(Hud, AControlThatCannotBeStoredStaysAsItWasAndTheDialogSaysSo) {
  StartEmptyLevel(0);
  Press("PauseButton");
  {
    // Storing fails only for this one press; the later choice is written normally and must survive
    // the restart.
    const FailingStore failing;
    Press("TiltButton");
  }
  // Setting and ticks stay with the last stored choice, so the dialog never shows a control that
  // is not in force.
  EXPECT_EQ(UserSettings::playerControlType, ControlType::JOYSTICK_TO_THE_LEFT);
  EXPECT_TRUE(Ticked("LeftSideButton"));
  EXPECT_FALSE(Ticked("TiltButton"));
  const auto& notice = TheHud().pause.pauseDialogNotSavedText;
  EXPECT_TRUE(notice->Active());
  EXPECT_TRUE(notice->Get<platform::Text>()->Fits());
  EXPECT_EQ(TextOf("ControlsNotSavedText"), Translate("ControlsNotSaved"));

  Press("RightSideButton");
  EXPECT_FALSE(notice->Active()) << "once a choice is kept again";
  Restart();
  PrepareRun();
  EXPECT_EQ(UserSettings::playerControlType, ControlType::JOYSTICK_TO_THE_RIGHT);
}

// The first screen has said that nothing will be kept: a choice then holds for the run.
TEST_F(Hud, InAProfileThatCannotBeKeptAChoiceOfControlsHoldsForTheRun) {
  // A folder with something in it takes the place of the preferences file, so the store can be
  // neither opened nor simply replaced.
  std::filesystem::create_directories(config.saveFolder + "/preferences.db/taken");
  Restart();
  // Without this trouble the rest of the test would prove nothing, so it stops here.
  ASSERT_NE(platform::prefs::WhyChangesMayNotLast(), platform::prefs::Trouble::kNone);
  StartEmptyLevel(0);
  Press("PauseButton");
  Press("RightSideButton");
  EXPECT_EQ(UserSettings::playerControlType, ControlType::JOYSTICK_TO_THE_RIGHT);
  EXPECT_TRUE(Ticked("RightSideButton"));
  EXPECT_FALSE(Ticked("LeftSideButton"));
  // The notice is for a choice that was refused. Here the choice is in force, although it lasts
  // only for this run.
  EXPECT_FALSE(TheHud().pause.pauseDialogNotSavedText->Active());
  Press("PauseContinueButton");
  EXPECT_NEAR(Distance(StickCorner(), Vec2{1580, 67}), 0, 0.1);
}

TEST_F(Hud, ThePauseDialogsSlidersSetTheVolumes) {
  PrepareRun();
  SoundManager::Instance->SetMusicVolume(1);
  SoundManager::Instance->SetSoundFXVolume(0.5f);
  StartEmptyLevel(0);
  Press("PauseButton");
  RunFor(0.5s);
  const Vec2 music = *ReachablePoint(Find("MusicSlider"));
  const Vec2 effects = *ReachablePoint(Find("SoundFXSlider"));

  // The music is at full volume, so its handle marks the right end of the track; the effects
  // handle dragged to the same x has to reach 1.
  Drag(effects, {music.x, effects.y});
  EXPECT_NEAR(SoundManager::Instance->SoundFXVolume(), 1, 0.01);
  Drag(music, {0, music.y});
  EXPECT_FALSE(SoundManager::Instance->MusicOn());
  EXPECT_EQ(Find("MusicImage")->Get<platform::SpriteRenderer>()->sprite->Name(), "MusicOff");
  PressKey(platform::Key::S);
  EXPECT_EQ(Find("SoundFXImage")->Get<platform::SpriteRenderer>()->sprite->Name(), "SoundOff");
}

TEST_F(Hud, AResultsButtonFirstSkipsAndThenLeavesButNotInHaste) {
  StartEmptyLevel(0);
  const TexturePtr picture = Session().pictures.fadeTexture;
  auto& image = platform::CreateObject("FinalResultsButton")
                    .Add<platform::SpriteRenderer>(
                        platform::CreateSprite(picture, {0, 0, 1, 1}, {}, 100, "skip button big"));
  // The button is made by hand and must exist before this call, which looks up the objects of the
  // results screen.
  Session().GetResultObjects();

  Session().FinalScoreButtonClicked();
  EXPECT_EQ(image.sprite->SourceTexture(), Session().pictures.mainMenuTexture);
  RunFor(0.4s);
  // Only 0.4 s after the first press, so it is ignored and the level is still loaded. The press at
  // 0.6 s leaves.
  Session().FinalScoreButtonClicked();
  RunFor(0.2s);
  ASSERT_TRUE(Find("GameEngine"));
  Session().FinalScoreButtonClicked();
  RunUntilScene("MainMenu", 1s);
}

// Two presses in quick succession must give two files, neither replacing the other. The name is
// "WeX" and eight more characters, 11 in all, followed by the screen size.
TEST_F(Hud, EachScreenshotReachesTheGallery) {
  StartEmptyLevel(0);
  Press("ScreenshotButton");
  Press("ScreenshotButton");
  RunFor(2.1s);
  const auto files = PicturesIn(config.saveFolder);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_TRUE(files[0].starts_with("WeX") && files[0].substr(11) == "_1920X1080.png") << files[0];

  const auto gallery = PicturesIn(config.galleryFolder);
  ASSERT_EQ(gallery.size(), 2u);
  const std::string bytes = *platform::ReadFile(config.galleryFolder + "/" + gallery[0]);
  EXPECT_EQ(platform::DecodePng(bytes)->Width(), 1920);
  using namespace std::string_literals;
  // A PNG text chunk holds keyword, zero byte and text. The s suffix keeps that zero byte in the
  // string searched for; a plain literal would end there.
  EXPECT_NE(bytes.find("tEXtTitle\0WeX ScreenShot"s), std::string::npos);
  EXPECT_NE(bytes.find("tEXtDescription\0Screnshot taken in game"s), std::string::npos);
}

TEST_F(Hud, AScreenshotThatCannotBeReadBackIsLogged) {
  StartEmptyLevel(0);
  Press("ScreenshotButton");
  // The picture is taken away before the delayed copy to the gallery, which then has nothing to
  // read. That is logged once, and the gallery stays empty.
  platform::RemoveFile(platform::SaveFilePath(PicturesIn(config.saveFolder).at(0)));
  RunFor(2.1s);
  EXPECT_EQ(Logged("GameLogic::TakeScreenshot, there was an Exception"), 1);
  EXPECT_TRUE(PicturesIn(config.galleryFolder).empty());
}

TEST_F(Hud, DirectCapturesAreNumberedInAFolderOfTheirOwn) {
  StartEmptyLevel(0);
  // Both captures start before a frame has passed and must still get different numbers, 0 and 1.
  for (int twice = 0; twice < 2; ++twice) Session().StartRoutine(Session().captureScreenshot());
  RunFrames(2);
  EXPECT_EQ(PicturesIn(config.saveFolder + "/Screenshots"),
            (std::vector<std::string>{"_0_1920X1080.png", "_1_1920X1080.png"}));
  EXPECT_EQ(PicturesIn(config.galleryFolder).size(), 2u);
}

}  // namespace
}  // namespace wex::testing
