/*
 * Takes the menu from its welcome screen to the loading screen in one fixed tour, and calls `stop`
 * with a name at each sight. It moves by presses and by glides to a named room. A leg starts in
 * the room where the one before it ended, so the legs cannot be reordered freely.
 */
#include "support/menu_rooms.h"

#include "scenes/adverts/house_advert.h"
#include "scenes/menu/lessons.h"
#include "scenes/menu/menu_scene.h"
#include "services/user_settings.h"

namespace wex::testing {

void MenuRooms::Walk(const std::string& language,
                     const std::function<void(const std::string&)>& stop) {
  UseLanguage(language);
  UseHouseAdverts();
  platform::LoadScene("Levels/MainMenu");
  RunFor(2s);
  stop("welcome");
  ArriveInMenu();
  stop("main");

  Press("CoinShopButton");
  stop("coins");
  Press("WatchAdButton");
  RunFor(0.5s);
  stop("advert");
  Press("SkipAdvertButton");
  Press("CoinShopGoBackButton");

  GlideBy(Menu().mainScreen.aboutButton, menu::kAbout);
  stop("about");
  Press("AboutInfoButton");
  stop("about_story");
  GlideBy(Menu().aboutPage.mainMenuInAboutButton, menu::kMainScreen);

  GlideBy(Menu().mainScreen.howToPlayButton, menu::kHowToPlay);
  // Page 1 is on show on arrival, so `PageRight` is pressed one time fewer than there are lessons.
  for (int page = 1; page <= menu::kLessonCount; ++page) {
    if (page > 1) Press("PageRight");
    RunFor(1.1s);
    stop("lesson_" + std::to_string(page));
  }
  GlideBy(platform::Find("HowToPlayExitDoor"), menu::kMainScreen);

  GlideBy(Menu().mainScreen.bigPlayButton, menu::kPressToPlay);
  stop("mode");
  GlideBy(Menu().pressToPlay.singleplayerMenuButton, menu::kCharacterChoice);
  TurnTo(Character::TILDA);
  stop("tilda");
  TurnTo(Character::MILO);
  stop("milo");
  TurnTo(Character::TOBIN);
  stop("tobin");

  // The tour plays no level, so the progress is written straight into the settings before the map
  // opens.
  UserSettings::gamerMaxAvailableLevel = 5;
  GlideBy(Menu().choice.pressToReallyPlayBrownButton, menu::kProgressMap);
  stop("map_clouded");
  for (const auto& arrow : Menu().map.Arrows()) {
    Press(arrow);
    RunFor(1.2s);
  }
  stop("map");
  GlideBy(Menu().map.progressMapGoBackButton, menu::kCharacterChoice);
  // Changed between two visits, so the second one starts with this skin already set.
  UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_ALL;
  GlideBy(Menu().choice.pressToReallyPlayBrownButton, menu::kProgressMap);
  stop("map_halloween");
  Press(Menu().map.marketSquareLevelButton);
  stop("loading");
}

}  // namespace wex::testing
