#pragma once

#include "frontend/presstoplay.h"
#include "support/play.h"

namespace wex::testing {

using Names = std::vector<std::string>;

/// Finds its way about the menu, by touches.
class MenuPlay : public Play {
 protected:
  /// Goes straight to the main screen, past the welcome. After `PrepareRun` the profile can be
  /// changed first.
  void OpenMenu();
  /// The same in the language "gb", "us" or "d".
  void OpenMenuIn(const std::string& language);
  /// Makes that the run's language, without a menu and without storing it.
  void UseLanguage(const std::string& language);
  /// Waits for the menu that the game is on its way to, and closes the welcome if it shows.
  void ArriveInMenu();
  static presstoplay& Menu();

  /// Presses a control that takes the camera to the room with that centre, and waits for it there.
  void GlideBy(Ref<SceneObject> control, Vec2 room);
  // From the main screen.
  void GoToOptions();
  void GoToProfileSettings();
  void GoToJunkShop();
  void GoToAchievements();
  void GoToCharacterChoice(bool singlePlayer = true);
  void GoToMap();
  /// From the junk shop.
  void LeaveJunkShop();
  /// Turns the carousel until that character is in front.
  void TurnTo(Character who);
  /// From the main screen into the first frame of a game. `level` counts from 1; a cloud that
  /// covers it is cleared.
  void StartGameFromMenu(int level = 1, Character who = Character::TOBIN);
  void StartTwoPlayerGameFromMenu(Character who = Character::TOBIN);

  /// Fails for each text in view that is missing from the language table, spills out of its
  /// rectangle or the screen, has shrunk too far to read, or runs into another.
  void ExpectLegibleTexts(std::string_view where);
  /// The names of the buttons that a touch can reach now, sorted.
  Names ReachableButtons() const;
};

}  // namespace wex::testing
