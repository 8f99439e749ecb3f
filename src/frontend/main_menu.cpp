/*
 * Draws a main page and an about page anew in each GuiPass, picked by currentMenuState. A click on
 * an option either runs a function or changes that state, which the next pass then draws.
 * OnStarted must come first: it hands the toggle sprites to the DontDestroy session, and sets up
 * the settings reference and the fail sound that the later methods use. The Adjust methods turn
 * over a toggle's sprite and pass the new state to UserSettings.
 */
#include "frontend/main_menu.h"

#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "settings.h"

namespace wex {
namespace {

namespace gui = platform::gui;

constexpr int kTextSize = 36;
constexpr int kTitleSize = 72;
constexpr float kCreditHeight = 128;
constexpr float kBackMargin = 20;
constexpr int kFailVibrationMilliseconds = 500;

// No sprite gives no texture, and AddOptionArea then leaves the button out.
TexturePtr TextureOf(const SpritePtr& sprite) { return sprite ? sprite->SourceTexture() : nullptr; }

/// Where a picture stands on a screen of 1920 by 1080, scaled to this screen.
Rect AreaAt(Vec2 corner, const SpritePtr& picture) {
  // On a screen of 960 by 540 the scale is one half, so the corner {1433, 110} lands at {716.5,
  // 55}.
  const Vec2 scale = DontDestroy::Instance->GetScreenScale();
  const Vec2 size = picture ? picture->Area().Size() : Vec2{};
  return {corner.x * scale.x, corner.y * scale.y, size.x * scale.x, size.y * scale.y};
}

}  // namespace

void MainMenu::OnStarted() {
  currentMenuState = menuState::mainMenu;
  // Needs the "Permanent" object in the scene with its UserSettings, and below it the instances of
  // DontDestroy and SoundManager.
  settingsScript = platform::Find("Permanent")->Get<UserSettings>();

  DontDestroy& session = *DontDestroy::Instance;
  session.SetSoundSelectedSprite(speakerOnSprite);
  session.SetMusicSelectedSprite(speakerOnSprite);
  session.SetSoundDeSelectedSprite(speakerOffSprite);
  session.SetMusicDeSelectedSprite(speakerOffSprite);
  session.TiltSelectedSprite = tiltSelectedSprite;
  session.TiltDeSelectedSprite = tiltDeSelectedSprite;
  session.JoystickLeftSelectedSprite = joystickLeftSelectedSprite;
  session.JoystickLeftDeSelectedSprite = joystickLeftDeSelectedSprite;
  session.JoystickRightSelectedSprite = joystickRightSelectedSprite;
  session.JoystickRightDeSelectedSprite = joystickRightDeSelectedSprite;

  // fail() goes by this copy of the level, which is taken once at the start.
  sfxVolumeLevel = settingsScript->GetSoundLevel();
  // The sprite is itself the state of the toggle: Toggle compares it with whiteCross, so the two
  // crosses have to be different sprites.
  musicSelectedSprite = SoundManager::Instance->MusicOn() ? whiteCross : redCross;
  soundSelectedSprite = UserSettings::soundFXOn ? whiteCross : redCross;
  hudLeftSprite = UserSettings::hudOnTheLeft > 0 ? whiteCross : redCross;

  // Without the clip no audio source is added, and fail() is left with the vibration.
  if (AudioClipPtr failSoundFX = platform::LoadAudioClip("Sounds/FX/menu_fail")) {
    failAudioSource = Object().Add<platform::AudioSource>();
    failAudioSource->clip = std::move(failSoundFX);
  }
}

void MainMenu::GuiPass() {
  const gui::Style style{
      .text = {.font = platform::LoadFont("Fonts/monofonto"), .size = kTextSize, .wrap = false}};
  if (currentMenuState == menuState::about) {
    DrawAboutPage(style);
  } else if (currentMenuState == menuState::mainMenu) {
    DrawMainPage(style);
  }
}

void MainMenu::DrawMainPage(const gui::Style& style) {
  gui::DrawTexture(platform::WholeScreen(), menuBackground);
  // The type of effect picks the overload: an OptionClicked is called on a click, while a
  // menuState becomes the current page.
  const auto option = [&](Vec2 corner, const SpritePtr& picture, auto effect) {
    AddOptionArea(AreaAt(corner, picture), TextureOf(picture), "", style, 1, effect, true);
  };
  option({1433, 110}, startButtonSprite, OptionClicked(StartSinglePlayerGame));
  option({1264, 340}, optionsButtonSprite, menuState::options);
  option({1433, 550}, aboutButtonSprite, menuState::about);
}

// The style is taken by value because the text size changes between the title and the credits.
void MainMenu::DrawAboutPage(gui::Style style) {
  const Rect screen = platform::WholeScreen();
  gui::DrawTexture(screen, optionsBackground);

  constexpr char kTitle[] = "WeX - ABOUT";
  style.text.size = kTitleSize;
  const int titleHeight = DontDestroy::CalculateHeightOfText(kTitle, style.text.font, kTitleSize);
  gui::Label({0, 10, screen.width, static_cast<float>(titleHeight + 30)}, kTitle, style);

  const std::string credits[] = {
      "Graphics & Animation\nThe Village Sketching Club",
      "Programming & Other Animals\nThe Potting Shed Society",
      std::string("Version\n") + ::settings::kVersion,
      "Mind the flower beds on your way out.",
  };
  style.text.size = kTextSize;
  // The first credit's width serves for the whole column, and wrapping is off, so a longer line is
  // not broken to fit.
  const auto width = static_cast<float>(
      DontDestroy::CalculateLengthOfText(credits[0], style.text.font, kTextSize));
  // Four credits of 128 make 512, so starting 256 above the middle centres the column vertically.
  Rect block{(screen.width - width) / 2, screen.height / 2 - 2 * kCreditHeight, width,
             kCreditHeight};
  for (const std::string& credit : credits) {
    gui::Label(block, credit, style);
    block.y += kCreditHeight;
  }

  const Vec3 size = DontDestroy::CalculatePixelSizes(Object(), {256, 256});
  // The y of the area is its upper edge: the picture's height and the margin are taken off the
  // screen's height to stand it at the lower left.
  if (gui::BareButton({kBackMargin, screen.height - size.y - kBackMargin, size.x, size.y},
                      TextureOf(mainMenuButtonSprite))) {
    WexHelper::ClickAndVibrate();
    currentMenuState = menuState::mainMenu;
  }
}

void MainMenu::AddOptionArea(Rect area, const TexturePtr& texture, std::string_view title,
                             const gui::Style& style, float scale, const OptionClicked& clicked,
                             bool enabled) {
  if (texture) DontDestroy::AddOptionArea(area, texture, title, style, scale, clicked, enabled);
}

void MainMenu::AddOptionArea(Rect area, const TexturePtr& texture, std::string_view title,
                             const gui::Style& style, float scale, menuState page, bool enabled) {
  // The page is captured by value, since the parameter is gone once this call returns.
  AddOptionArea(
      area, texture, title, style, scale, [this, page] { currentMenuState = page; }, enabled);
}

void MainMenu::StartSinglePlayerGame() { DontDestroy::StartSinglePlayerGame(); }

void MainMenu::StartMultiplayerGame() { DontDestroy::StartMultiplayerGame(); }

bool MainMenu::Toggle(SpritePtr& picture) const {
  // Whatever is not whiteCross counts as off, so a toggle without a sprite turns on first.
  picture = picture == whiteCross ? redCross : whiteCross;
  return picture == whiteCross;
}

void MainMenu::AdjustSoundFX() {
  settingsScript->TurnSoundFXOnOff(Toggle(soundSelectedSprite), true);
}

void MainMenu::AdjustMusic() { settingsScript->TurnMusicOnOff(Toggle(musicSelectedSprite), true); }

void MainMenu::AdjustJoystickSide() { settingsScript->ShowHUDOnLeft(Toggle(hudLeftSprite), true); }

void MainMenu::fail() {
  if (failAudioSource && sfxVolumeLevel > 0) failAudioSource->Play();
  if (UserSettings::vibrationOn) platform::Vibrate(kFailVibrationMilliseconds);
}

}  // namespace wex
