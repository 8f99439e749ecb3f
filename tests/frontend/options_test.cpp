/*
 * Works the dialogs of the options room: audio, controls, profile and language. Changes are made
 * by pressing buttons or dragging knobs, and Reboot then shows which of them were stored. Where
 * FailingStore is in force, the setting must return to its former value and a notice must say so.
 * Two further tests cover the room's sounds: what stops when the player leaves, and how its
 * playlist goes round.
 */
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "scenes/menu/menu_scene.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "support/disk_faults.h"
#include "support/menu_play.h"

namespace wex::testing {
namespace {

using ControlType = UserSettings::PlayerControlType;

class Options : public MenuPlay {
 protected:
  // The knob's place is converted from world to screen, so the distance is in screen pixels:
  // positive to the right, negative to the left. The knob has to be in the main camera's view.
  void DragKnob(Ref<SceneObject> knob, float pixels) {
    const Vec2 from = platform::Camera::Main()->WorldToScreen(knob->Position().Xy());
    Drag(from, from + Vec2{pixels, 0});
  }
};

TEST_F(Options, SlidersAndSwitchesAreStoredWhenTheAudioDialogCloses) {
  OpenMenu();
  GoToOptions();
  Press("AudioSettingsButton");
  RunFor(0.3s);
  // The distances fit a travel of 620 pixels. Dragging 700 to the left overshoots and stops at the
  // lower end, and 310 back gives 310/620 = 0.5. The sound knob, starting at full, loses 155/620
  // and ends at 0.75.
  DragKnob(Menu().audio.musicSlider, -700);
  EXPECT_TRUE(Menu().audio.musicoff->Active());
  DragKnob(Menu().audio.musicSlider, 310);
  EXPECT_TRUE(Menu().audio.musicon->Active());
  // Pressing MusicOn switches the music off. The level stays at 0.5, since switch and level are
  // stored separately.
  Press("MusicOn");
  EXPECT_FALSE(SoundManager::Instance->MusicOn());
  DragKnob(Menu().audio.soundFXSlider, -155);
  // The first press switches the sound off and the second, on the button that has taken its place,
  // switches it on again.
  Press("SoundFXOn");
  Press("SoundFXOff");
  Press("AudioOKButton");

  Reboot();
  EXPECT_FALSE(UserSettings::musicOn);
  EXPECT_NEAR(UserSettings::musicLevel, 0.5f, 0.02f);
  EXPECT_TRUE(UserSettings::soundFXOn);
  EXPECT_NEAR(UserSettings::soundFXLevel, 0.75f, 0.02f);
}

TEST_F(Options, ASwitchThatCannotBeStoredSpringsBackAndTheDialogSaysSo) {
  OpenMenu();
  GoToOptions();
  Press("AudioSettingsButton");
  RunFor(0.3s);
  Press("MusicOn");
  {
    // Only closing the dialog falls within the failure, because that is when the switch is stored.
    // Both the setting and the running music must then be on again.
    const FailingStore failing;
    Press("AudioOKButton");
  }
  EXPECT_TRUE(UserSettings::musicOn);
  EXPECT_TRUE(SoundManager::Instance->MusicOn());
  EXPECT_TRUE(Menu().settings.saveFailedNotice->Active());
  EXPECT_EQ(TextOf("SaveFailedText"), Translate("SoundNotSaved"));
  RunFor(0.3s);
  ExpectLegibleTexts("the notice");
  Press("SaveFailedOKButton");
  EXPECT_FALSE(Menu().settings.saveFailedNotice->Active());
  Reboot();
  EXPECT_TRUE(UserSettings::musicOn);
}

TEST_F(Options, LeavingTheRoomKeepsThePlayersSoundSettings) {
  PrepareRun();
  UserSettings::musicLevel = 0.3f;
  UserSettings::soundFXLevel = 0.6f;
  // The sound is off before the room is entered, so leaving it must bring back the player's own
  // choice and not simply switch everything on.
  SoundManager::Instance->SetSoundOn(false);
  OpenMenu();
  GoToOptions();
  const auto whistling = Menu().options.tobinOptionsAudioSource;
  GlideBy(Menu().options.optionsExitDoorButton, menu::kMainScreen);
  EXPECT_FALSE(whistling->IsPlaying());

  Reboot();
  // Compared exactly: a level that passed through the room must return unchanged, not just close
  // to it.
  EXPECT_EQ(UserSettings::musicLevel, 0.3f);
  EXPECT_EQ(UserSettings::soundFXLevel, 0.6f);
  EXPECT_TRUE(UserSettings::musicOn);
  EXPECT_FALSE(UserSettings::soundFXOn);
}

TEST_F(Options, APlaylistThatHasBegunGoesRoundUntilTheRoomIsLeft) {
  OpenMenu();
  GoToOptions();
  OptionsRoom& room = Menu().options;
  room.optionsSounds = {Menu().howToPlay.chalkClip, Menu().purchase.purchaseAnimationAudioClip};
  // Nothing has been played yet, so the end of a sound must not start the list by itself.
  Menu().OptionsAudioFinished();
  EXPECT_FALSE(room.optionsAudioSource);

  // The list is begun by hand with its second clip, so the next must be index 0, then 1, then 0
  // again.
  room.optionsAudioSource =
      SoundManager::Instance->PlaySingleMusicInPool(room.optionsSounds[1], false);
  Menu().OptionsAudioFinished();
  for (const int index : {0, 1, 0}) {
    RunUntil([&] { return room.optionsAudioSource->clip == room.optionsSounds[index]; });
  }
  // Held in a variable of its own because leaving empties the room's field, and the source must
  // still be asked whether it stopped.
  const auto playing = room.optionsAudioSource;
  Menu().Optionsexit();
  EXPECT_FALSE(playing->IsPlaying());
  // Long enough to show that no further clip is started after the player has left.
  RunFor(5s);
  EXPECT_FALSE(room.optionsAudioSource);
}

TEST_F(Options, ControlsAreChosenByBoxOrPicture) {
  OpenMenu();
  GoToOptions();
  Press("ControllerSettingsButtonPlate");
  const std::pair<std::string, ControlType> choices[] = {
      {"RightControl", ControlType::JOYSTICK_TO_THE_RIGHT},
      {"LeftControl", ControlType::JOYSTICK_TO_THE_LEFT},
      {"TiltControl", ControlType::TILT}};
  // All boxes are pressed first, then all pictures, so each picture press changes the choice. The
  // tick must land on the box either way, and both rounds end on TILT, the value expected after
  // the reboot.
  for (const char* part : {"Button", "Picture"}) {
    for (const auto& [name, type] : choices) {
      Press(name + part);
      EXPECT_EQ(UserSettings::playerControlType, type);
      EXPECT_LT(Distance(Menu().controls.tickImage->Position(),
                         platform::Find(name + "Button")->Position()),
                0.001f);
    }
  }
  const bool vibrated = UserSettings::vibrationOn;
  Press("VibrationButton");
  // The tick shows the new state, so its visibility must differ from the setting read before the
  // press.
  EXPECT_NE(Menu().controls.vibrationTickImage->Get<platform::Renderer>()->Enabled(), vibrated);

  Reboot();
  EXPECT_EQ(UserSettings::playerControlType, ControlType::TILT);
  EXPECT_NE(UserSettings::vibrationOn, vibrated);
}

TEST_F(Options, AFlagChangesTextsAndPicturesAtOnceAndForGood) {
  OpenMenu();
  GoToOptions();
  Press("ProfileSettingsButtonPlate");
  Press("ChooseLanguageButton");
  // American comes before British, so that each of the three presses asks for a different language
  // from the one before.
  Press("AmericanEnglishButton");
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "us");
  Press("BritishEnglishButton");
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "gb");
  Press("GermanButton");
  EXPECT_EQ(menu::SpriteOf(Menu().language.germanlanguageButton),
            Menu().language.germanActiveSprite);
  EXPECT_EQ(menu::SpriteOf(Menu().language.uklanguageButton), Menu().language.ukDeactivatedSprite);
  Press("LanguageGoBackButton");

  // These texts and pictures belong to several rooms, and no room is entered again before they are
  // read.
  EXPECT_EQ(TextOf("ChangeAvatarButton"), "Avatar ändern");
  EXPECT_TRUE(TextOf("GamerLevelText").starts_with("Stufe "));
  EXPECT_EQ(menu::SpriteOf(Menu().shop.milosShopSign)->Name(), "signGerman");
  EXPECT_EQ(menu::SpriteOf(Menu().shop.milosJunkShopATMButton)->Name(), "cashMachineGerman");
  EXPECT_EQ(menu::SpriteOf(Menu().achievements.AchievementStatsButton)->Name(), "ledgerGerman");
  Reboot();
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "d");
}

TEST_F(Options, OddLanguageCodesAndOneThatCannotBeStored) {
  OpenMenu();
  // Blanks and capitals are forgiven, so "D " becomes "d", while the unsupported "fr" falls back
  // to "gb". The list ends on "gb", which is the language the refused change below must return to.
  for (const auto& [code, chosen] :
       {std::pair{"D ", "d"}, {"fr", "gb"}, {"US", "us"}, {"", "gb"}}) {
    Menu().SelectLanguage(code);
    EXPECT_EQ(UserSettings::gamerChosenLanguage, chosen) << code;
  }
  GoToOptions();
  Press("ProfileSettingsButtonPlate");
  Press("ChooseLanguageButton");
  {
    const FailingStore failing;
    Press("GermanButton");
  }
  // The refusal is logged exactly once, and language, texts, signs and flags must all agree on
  // English again.
  EXPECT_EQ(Logged("ptp::sl, unable to save the new Chosen Language of: 'd'"), 1);
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "gb");
  EXPECT_EQ(menu::TextOf(Menu().options.hangInThereText), "Hang in there!");
  EXPECT_EQ(menu::SpriteOf(Menu().shop.milosShopSign)->Name(), "signEnglish");
  EXPECT_EQ(menu::SpriteOf(Menu().language.uklanguageButton), Menu().language.ukActiveSprite);
  EXPECT_EQ(menu::SpriteOf(Menu().language.germanlanguageButton),
            Menu().language.germanDeactivatedSprite);
  EXPECT_EQ(TextOf("SaveFailedText"), Translate("LanguageNotSaved"));
  RunFor(0.3s);
  ExpectLegibleTexts("the notice");
  Press("SaveFailedOKButton");
  // Closing the notice leaves the dialog beneath it open, so the player can choose again.
  EXPECT_TRUE(Menu().language.languageDialog->Active());
  Press("LanguageGoBackButton");
  EXPECT_FALSE(Menu().settings.saveFailedNotice->Active());
  Reboot();
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "gb");
}

}  // namespace
}  // namespace wex::testing
