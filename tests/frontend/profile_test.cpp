#include <algorithm>
#include <filesystem>
#include <optional>

#include "frontend/avatar_sprite.h"
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/storage/files.h"
#include "scenes/avatars.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"
#include "support/disk_faults.h"
#include "support/menu_play.h"
#include "support/scripted_social.h"

namespace wex::testing {
namespace {

using STATE = presstoplay::STATE;

/// Told from the game's own pictures by its width.
TexturePtr Photo(int width) { return std::make_shared<platform::Texture>(width, 128); }

class Profile : public MenuPlay {
 protected:
  void OpenSettings() {
    OpenMenu();
    GoToProfileSettings();
  }
  void TypeName(const std::string& name) {
    Menu().settings.usernameTextInput->Get<platform::TextField>()->SetValue("");
    Press("UsernameTextInput");
    Type(name);
    Press("UsernameSaveButton");
  }
  void StoreAVeteran() {
    PrepareRun();
    UserSettings::SaveGamerTag("Old Hand");
    UserSettings::SaveGamerAvatarName("jack");
    UserSettings::SaveGamerFrameType(3);
    UserSettings::SaveGamerMaxAvailableLevel(4);
    UserSettings::SaveGamerMaxShownLevel(4);
    UserSettings::SaveGamerMaxPlayedLevel(3);
    UserSettings::SaveHighScore(9000);
    UserSettings::AddAvatarToBoughtAvatarsList("jack");
    UserSettings::SaveGamerCoins(321);
    UserSettings::playersCurrentXPLevel = 31;
    UserSettings::SavePlayersXP();
    UserSettings::SaveGamerIntValue(600, "GAMER_BUILDINGS_SAVED");
    UserSettings::SaveGamerIntValue(77, "SINGLE_PLAYER_ZOMBIES_KILLED");
    UserSettings::SaveGamerSpecialIntValue(1, "SKIN_BEING_USED");
    for (const char* key : {"PLAY_WITH_NO_ADVERTS", "PLAY_IN_HALLOWEEN_COSTUME",
                            "PLAY_WITH_HALLOWEEN_MAPS", "GAMER_SECRET_NEIGHBOUR_SAVED"}) {
      UserSettings::SaveGamerSpecialBoolValue(true, key);
    }
    WexHelper::SaveTextureToFile(Photo(100), "avatar.png");
    WexHelper::SaveTextureToFile(Photo(128), "facebook.png");
    Restart();
  }
  /// The user-name dialog writes the current name over a strip: its white letters are there, and
  /// go no further.
  static bool CurrentNameStaysOnItsStrip() {
    const platform::Camera& camera = *platform::Camera::Main();
    const Rect strip = platform::Find("Strip")->Get<platform::Widget>()->WorldRect();
    const Vec2 low = camera.WorldToScreen(strip.Min());
    const Vec2 high = camera.WorldToScreen(strip.Max());
    const TexturePtr screen = platform::CaptureScreen();
    int inside = 0;
    int outside = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
      for (int x = 0; x < screen->Width(); ++x) {
        const Color pixel = screen->Pixel(x, y);
        if (std::min({pixel.r, pixel.g, pixel.b}) < 0.97f) continue;
        ++(x >= low.x && x < high.x ? inside : outside);
      }
    }
    return inside > 0 && outside == 0;
  }
  static TexturePtr Shown() {
    return menu::SpriteOf(Menu().profile.userProfileAvatar)->SourceTexture();
  }
};

TEST_F(Profile, TheBoxShowsLevelExperienceAndFrame) {
  PrepareRun();
  UserSettings::playersCurrentXPLevel = 7;
  UserSettings::playersCurrentXP = 250;
  UserSettings::gamerFrameType = 2;
  OpenMenu();
  const ProfileBox& box = Menu().profile;
  EXPECT_EQ(TextOf("GamerNameText"), "A. Gamer");
  EXPECT_EQ(TextOf("GamerLevelText"), "Level 7");
  EXPECT_EQ(TextOf("NextLevelText"), "8") << "the star is the next level's";
  EXPECT_EQ(box.userProfileXPBarForeground->LocalScale().x, 0.5f);
  EXPECT_EQ(menu::SpriteOf(box.userProfile)->Name(), "silver");
  Menu().IncrementPlayersCurrentXP();
  EXPECT_EQ(TextOf("ExperienceText"), "275/500");

  UserSettings::playersCurrentXP = 900;
  UserSettings::gamerFrameType = -5;
  Menu().SetUserProfileData();
  EXPECT_EQ(box.userProfileXPBarForeground->LocalScale().x, 1);
  EXPECT_EQ(menu::SpriteOf(box.userProfile)->Name(), "wood");
}

TEST_F(Profile, ThePictureIsTheNamedOneOrTheSavedOneOrTheDefault) {
  OpenMenu();
  const auto resolve = [](const char* name) {
    UserSettings::gamerAvatarName = name;
    Menu().LoadAvatar();
    return Shown();
  };
  WexHelper::SaveTextureToFile(Photo(300), "avatar.png");
  WexHelper::SaveTextureToFile(Photo(128), "facebook.png");
  EXPECT_EQ(resolve("dolly"), avatars::Picture("dolly"));
  EXPECT_EQ(resolve("facebook")->Width(), 128);
  EXPECT_EQ(resolve("Dolly")->Width(), 300);
  const Vec2 size = menu::SpriteOf(Menu().profile.userProfileAvatar)->Bounds().Size();
  EXPECT_LT(Distance(size, Vec2{kAvatarSide, kAvatarSide}), 0.001f);

  for (const std::string file : {"avatar.png", "facebook.png"}) {
    platform::WriteFile(platform::Config().saveFolder + "/" + file, "\x89PNG, but damaged");
  }
  EXPECT_EQ(resolve("facebook"), avatars::Picture("facebook"));
  EXPECT_EQ(resolve("Dolly"), avatars::DefaultPicture());
}

TEST_F(Profile, ANameIsKeptAsTypedAndStaysInItsBox) {
  OpenSettings();
  Press("ChangeUsernameButton");
  TypeName("   ");
  EXPECT_EQ(Menu().currentState, STATE::USERPASSWORD);
  Press("UsernameGoBackButton");
  EXPECT_EQ(UserSettings::gamerTag, "A. Gamer");

  for (const std::string name : {" Ann ", "<size=99>Big</size>", "Кузьма 村人"}) {
    Press("ChangeUsernameButton");
    TypeName(name);
    EXPECT_EQ(UserSettings::gamerTag, name);
    EXPECT_EQ(TextOf("GamerNameText"), name);
  }
  Press("ChangeUsernameButton");
  TypeName(std::string(200, 'W'));
  const auto label = Menu().profile.userProfileGamerNameText->Get<platform::Text>();
  EXPECT_TRUE(label->Fits());
  EXPECT_FALSE(label->style.markup);
  Press("ChangeUsernameButton");
  RunFrames();
  EXPECT_TRUE(CurrentNameStaysOnItsStrip());

  Reboot();
  EXPECT_EQ(UserSettings::gamerTag, std::string(24, 'W'));
  EXPECT_EQ(UserSettings::gamerTagSource, UserSettings::SOURCE::OWN);
}

TEST_F(Profile, ANameThatCannotBeStoredIsNotShownAndTheDialogSaysSo) {
  OpenSettings();
  Press("ChangeUsernameButton");
  {
    const FailingStore failing("GAMER_TAG_SOURCE");
    TypeName("Ann");
  }
  EXPECT_TRUE(Menu().settings.saveFailedNotice->Active());
  EXPECT_EQ(TextOf("SaveFailedText"), Translate("NameNotSaved"));
  RunFor(0.3s);
  ExpectLegibleTexts("the notice");
  Press("SaveFailedOKButton");
  EXPECT_EQ(Menu().currentState, STATE::SETTINGS);
  EXPECT_EQ(TextOf("GamerNameText"), "A. Gamer");
  Press("ChangeUsernameButton");
  EXPECT_EQ(Menu().settings.usernameTextInput->Get<platform::TextField>()->Value(), "A. Gamer");

  Reboot();
  EXPECT_EQ(UserSettings::gamerTag, "A. Gamer");
  EXPECT_EQ(UserSettings::gamerTagSource, UserSettings::SOURCE::DEFAULT);
}

TEST_F(Profile, TheFirstScreenSaysOnceWhyNothingWillBeKept) {
  const std::string folder = config.saveFolder;
  const std::function<void()> troubles[] = {
      [&] { std::filesystem::create_directories(folder + "/preferences.db/taken"); },
      [&] {
        platform::WriteFile(folder + "/blocker", "x");
        config.saveFolder = folder + "/blocker/wex";
      },
      [] {}};
  const char* const told[] = {"ProfileNotKeptReadOnly", "ProfileNotKeptReadOnly",
                              "ProfileNotKeptUnknown"};
  for (int trouble = 0; trouble < 3; ++trouble) {
    troubles[trouble]();
    Restart();
    {
      std::optional<FullDisk> full;
      if (trouble == 2) full.emplace();
      OpenMenu();
    }
    EXPECT_TRUE(Menu().settings.saveFailedNotice->Active()) << told[trouble];
    EXPECT_EQ(TextOf("SaveFailedText"), Translate(told[trouble]));
    RunFor(0.3s);
    ExpectLegibleTexts("the notice");
    Press("SaveFailedOKButton");
    OpenMenu();
    EXPECT_FALSE(Menu().settings.saveFailedNotice->Active()) << "once in a run";
    std::filesystem::remove_all(folder);
    config.saveFolder = folder;
  }
  Restart();
  OpenMenu();
  EXPECT_FALSE(Menu().settings.saveFailedNotice->Active());
}

TEST_F(Profile, AResetKeepsWhatWasPaidForAndLeavesWhatTheNextStartLoads) {
  const auto expectReset = [] {
    EXPECT_EQ(UserSettings::gamerTag, "A. Gamer");
    EXPECT_EQ(UserSettings::gamerAvatarName, "");
    EXPECT_EQ(UserSettings::playersCurrentXPLevel, 1);
    EXPECT_EQ(UserSettings::gamerFrameType, 0);
    EXPECT_EQ(UserSettings::gamerMaxAvailableLevel + UserSettings::gamerMaxShownLevel, 2);
    EXPECT_EQ(UserSettings::gamerMaxPlayedLevel + UserSettings::highestScore, 0);
    EXPECT_EQ(UserSettings::gamerBuildingsSaved + UserSettings::gamerSinglePlayerZombiesKilled, 0);
    EXPECT_TRUE(UserSettings::gamerBoughtAvatarsList.empty());
    EXPECT_FALSE(WexHelper::LoadPNG("avatar.png") || WexHelper::LoadPNG("facebook.png"));

    EXPECT_EQ(UserSettings::gamerCoins, 321);
    EXPECT_EQ(UserSettings::gamerSkin, UserSettings::SKINS::HALLOWEEN_SKINS);
    EXPECT_TRUE(UserSettings::gamerNoAdverts && UserSettings::gamerPlayInHalloweenCostume &&
                UserSettings::gamerPlayWithHalloweenMap && UserSettings::gamerSecretNeighbourSaved);
  };
  StoreAVeteran();
  OpenSettings();
  Press("ChangeAvatarButton");
  Press("ProfileAvatarGoBackButton");
  Press("ResetProfileButton");
  Press("DefinitelyResetButton");
  Press("ResetConfirmedOKButton");
  expectReset();
  EXPECT_EQ(TextOf("GamerNameText"), "A. Gamer");
  EXPECT_EQ(Shown(), avatars::DefaultPicture());
  EXPECT_EQ(menu::SpriteOf(Menu().profile.userProfile)->Name(), "wood");
  Press("ChangeAvatarButton");
  Press("jack");
  EXPECT_TRUE(Menu().purchase.purchaseTheAvatarDialog->Active());

  Menu().SelectLanguage("d");
  Reboot();
  expectReset();
  EXPECT_EQ(UserSettings::gamerChosenLanguage, "d");
}

TEST_F(Profile, AResetShowsInTheControlsTheSoundAndOnTheMap) {
  PrepareRun();
  UserSettings::gamerMaxAvailableLevel = 2;
  OpenMenu();
  Menu().TiltControlSelected();
  PressKey(platform::Key::M);
  PressKey(platform::Key::S);
  GoToMap();
  const Ref<SceneObject> puff = Menu().map.lakeCloud->Child(0);
  const Vec3 place = puff->LocalPosition();
  Press("LakeArrowButton");
  RunFor(1.2s);

  Menu().ResetProfile();
  Menu().Progressmap();
  RunFrames();
  EXPECT_TRUE(puff->ActiveInScene());
  EXPECT_EQ(puff->Get<platform::Renderer>()->color.a, 1);
  EXPECT_EQ(puff->LocalPosition(), place);

  const ControllerDialog& controls = Menu().controls;
  EXPECT_EQ(UserSettings::playerControlType, UserSettings::PlayerControlType::JOYSTICK_TO_THE_LEFT);
  EXPECT_LT(Distance(controls.tickImage->Position(), controls.leftControlButton->Position()),
            0.001f);
  EXPECT_TRUE(SoundManager::Instance->MusicOn() && SoundManager::Instance->SoundOn());
  Reboot();
  EXPECT_TRUE(SoundManager::Instance->MusicOn() && SoundManager::Instance->SoundOn());
}

TEST_F(Profile, AResetThatCannotBeStoredErasesNothingAndSaysSo) {
  StoreAVeteran();
  OpenSettings();
  Press("ResetProfileButton");
  {
    const FailingStore failing("GAMER_COINS");
    Press("DefinitelyResetButton");
  }
  EXPECT_NE(TextOf("ResetConfirmedText").find("could not be saved"), std::string::npos);
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(UserSettings::gamerTag, "Old Hand");
    EXPECT_EQ(UserSettings::gamerCoins, 321);
    EXPECT_EQ(UserSettings::gamerBoughtAvatarsList.size(), 1u);
    EXPECT_TRUE(WexHelper::LoadPNG("facebook.png"));
    Reboot();
  }
}

class LinkedProfile : public Profile {
 protected:
  LinkedProfile() {
    platform::SetSocialClient(network);
    OpenSettings();
    Press("LinkButton");
  }

  std::shared_ptr<ScriptedSocial> network = std::make_shared<ScriptedSocial>();
};

TEST_F(LinkedProfile, ShowsTheAccountsPictureUntilTheLinkIsRemoved) {
  network->AcceptLogin();
  network->Answer({.picture = Photo(128)});
  EXPECT_EQ(Shown()->Width(), 128);
  EXPECT_FALSE(platform::Find("LinkButton"));

  Press("RemoveLinkButton");
  Press("ResetGoBackButton");
  EXPECT_TRUE(network->loggedIn);
  Press("RemoveLinkButton");
  Press("DefinitelyRemoveLinkButton");
  EXPECT_FALSE(network->loggedIn);
  EXPECT_EQ(Shown(), avatars::Picture("facebook"));
  EXPECT_TRUE(platform::Find("LinkButton"));
}

TEST_F(LinkedProfile, CanBeLinkedAgainAfterAReset) {
  const auto answer = [&] {
    network->Answer({.picture = Photo(128)});
    network->Answer({.rawReply = "{}"});
  };
  network->AcceptLogin();
  answer();
  for (const char* control :
       {"ResetProfileButton", "DefinitelyResetButton", "ResetConfirmedOKButton"}) {
    Press(control);
  }
  network->calls.clear();
  Press("LinkButton");
  ASSERT_EQ(network->calls.size(), 2u);
  answer();
  EXPECT_EQ(Shown()->Width(), 128);
}

TEST_F(LinkedProfile, LateAnswersDisturbNeitherAnotherDialogNorAnotherScene) {
  network->AcceptLogin();
  Press("ChangeUsernameButton");
  const auto buttons = ReachableButtons();
  network->Answer({.picture = Photo(128)});
  EXPECT_EQ(ReachableButtons(), buttons);

  BuildScene([] {});
  network->Answer({.rawReply = "{}"});
  EXPECT_EQ(Logged("CallbackFinished, there was an Exception"), 0);
}

}  // namespace
}  // namespace wex::testing
