#pragma once

#include <functional>
#include <string_view>

#include "platform/ui/gui.h"
#include "services/vocabulary.h"

namespace platform {
class AudioSource;
}

namespace wex {

class UserSettings;

/// A plain menu that draws itself with the immediate-mode interface: a main page and an about
/// page. Any scene may carry it; the game's own menu is `presstoplay`.
class MainMenu : public platform::Component {
 public:
  enum class menuState {
    unknown = 0,
    mainMenu = 1,
    instruction1 = 2,
    instruction2 = 3,
    quit = 4,
    map = 5,
    options = 6,
    about = 7,
  };
  using OptionClicked = std::function<void()>;

  TexturePtr menuBackground, optionsBackground;
  SpritePtr startButtonSprite, optionsButtonSprite, aboutButtonSprite, mainMenuButtonSprite;
  /// Handed to the session store at the start.
  SpritePtr speakerOnSprite, speakerOffSprite, tiltSelectedSprite, tiltDeSelectedSprite,
      joystickLeftSelectedSprite, joystickLeftDeSelectedSprite, joystickRightSelectedSprite,
      joystickRightDeSelectedSprite;
  /// What a toggle shows when it is on, and when it is off.
  SpritePtr whiteCross, redCross;
  SpritePtr soundSelectedSprite, musicSelectedSprite, hudLeftSprite;

  menuState currentMenuState = menuState::unknown;

  void OnStarted() override;
  void GuiPass() override;

  /// A picture button in the middle of the area, under its title unless that is empty.
  static void AddOptionArea(Rect area, const TexturePtr& texture, std::string_view title,
                            const platform::gui::Style& style, float scale,
                            const OptionClicked& clicked, bool enabled);
  void AddOptionArea(Rect area, const TexturePtr& texture, std::string_view title,
                     const platform::gui::Style& style, float scale, menuState page, bool enabled);

  static void StartSinglePlayerGame();
  static void StartMultiplayerGame();
  void AdjustSoundFX();
  void AdjustMusic();
  void AdjustJoystickSide();
  void fail();

 private:
  /// Turns a toggle over, and says whether it is on now.
  bool Toggle(SpritePtr& picture) const;
  void DrawMainPage(const platform::gui::Style& style);
  void DrawAboutPage(platform::gui::Style style);

  Ref<UserSettings> settingsScript;
  Ref<platform::AudioSource> failAudioSource;
  float sfxVolumeLevel = 1;
};

}  // namespace wex
