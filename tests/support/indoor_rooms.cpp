/*
 * Leads a player through the junk shop, the parlour and the workshop, reporting each screen to a
 * callback with the names of the buttons expected there. Each room's walk starts from the main
 * screen and glides back to it, so the next can follow. Inside a room a local back helper closes a
 * dialog and reports the room again, which shows that the dialog left nothing behind. The steps
 * depend on one another through the profile: coins, purchases and a stored picture decide which
 * buttons later screens have.
 */
#include "support/indoor_rooms.h"

#include "frontend/presstoplay.h"
#include "scenes/avatars.h"
#include "scenes/menu/menu_scene.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex::testing {
namespace {

// Avatar cells are buttons named after their avatars, so a screen that shows the cells expects one
// name for each avatar besides its own buttons.
Names CellsAnd(Names others) {
  for (const avatars::Avatar& avatar : avatars::All()) others.emplace_back(avatar.name);
  return others;
}

void BecomeAVeteran() {
  // The shop walk hangs on this sum: it has to be too little for mortimer, whose dialog then has
  // no buy button, yet enough for barnaby and after him the costumes.
  UserSettings::gamerCoins = 1700;
  UserSettings::playersCurrentXPLevel = 12;
  UserSettings::playersCurrentXP = 650'000;
  UserSettings::playersNextXPLevel = 1'024'000;
  UserSettings::gamerFrameType = 2;
  UserSettings::gamerSecretNeighbourSaved = true;
  UserSettings::gamerSinglePlayerZombiesKilled = 12'345;
  UserSettings::gamerSinglePlayerBonusesUsed = 640;
  UserSettings::gamerSinglePlayerLongestGamePlayed = 1'325;
  UserSettings::gamerSinglePlayerTotalTimePlayed = 90'125;
  UserSettings::gamerSinglePlayerGamesPlayed = 130;
  UserSettings::gamerBuildingsSaved = 512;
}

}  // namespace

void IndoorRooms::Walk(const std::string& language, const Stop& stop) {
  PrepareRun();
  // The profile is changed after PrepareRun and before the menu is opened. OpenMenuIn calls
  // PrepareRun again, so this relies on a repeated call leaving the values alone.
  BecomeAVeteran();
  OpenMenuIn(language);
  WalkJunkShop(stop);
  WalkParlour(stop);
  // The workshop has to come last, since its walk resets the profile from which the junk shop is
  // paid.
  WalkWorkshop(stop);
}

void IndoorRooms::WalkWorkshop(const Stop& stop) {
  // Shared by the first and last stop in this room, so both expect the same buttons.
  const Names room{"AudioSettingsButton",      "AudioSettingsButtonPlate",
                   "ControllerSettingsButton", "ControllerSettingsButtonPlate",
                   "ProfileSettingsButton",    "ProfileSettingsButtonPlate",
                   "OptionsExitDoorButton"};
  GoToOptions();
  stop("workshop", room);
  Press("AudioSettingsButtonPlate");
  // Pressing MusicOn puts MusicOff in its place, so the stop sees one switch that is off and one
  // that is on.
  Press("MusicOn");
  stop("audio", {"MusicOff", "SoundFXOn", "AudioOKButton"});
  Press("AudioOKButton");

  Press("ControllerSettingsButton");
  // Label is listed four times because a name counts once for each button that bears it, as in
  // ReachableButtons.
  stop("controls", {"LeftControlButton", "RightControlButton", "TiltControlButton",
                    "LeftControlPicture", "RightControlPicture", "TiltControlPicture",
                    "VibrationButton", "Label", "Label", "Label", "Label", "ControlsOKButton"});
  Press("ControlsOKButton");

  Press("ProfileSettingsButton");
  WalkProfileSettings(stop);
  Press("ProfileSettingsXButton");
  stop("workshop", room);
  GlideBy(Menu().options.optionsExitDoorButton, menu::kMainScreen);
}

void IndoorRooms::WalkProfileSettings(const Stop& stop) {
  // The link button is a parameter because the profile screen shows either LinkButton or
  // RemoveLinkButton.
  const auto back = [&](const char* button, const char* linkButton = "LinkButton") {
    Press(button);
    stop("profile",
         {"ChangeAvatarButton", "ChangeUsernameButton", "ChooseLanguageButton", "ChangeSkinsButton",
          linkButton, "ResetProfileButton", "ViewAvatarsButton", "ProfileSettingsXButton"});
  };
  Press("LinkButton");
  stop("link_error", {"LinkErrorOKButton"});
  // With a picture stored under this name the profile screen offers RemoveLinkButton, which opens
  // the way to the removal dialog. It has to be saved before the error dialog is closed, as the
  // next stop already expects that button.
  WexHelper::SaveTextureToFile(avatars::Picture("penny"), UserSettings::FACEBOOK_FILE_NAME);
  back("LinkErrorOKButton", "RemoveLinkButton");
  Press("RemoveLinkButton");
  stop("remove_link", {"ResetGoBackButton", "DefinitelyRemoveLinkButton"});
  back("DefinitelyRemoveLinkButton");

  Press("ChangeAvatarButton");
  // Choosing ethel opens a purchase dialog, which is declined; dolly can be chosen outright, and
  // so the stop expects a save button.
  Press("ethel");
  Press("AvatarPurchaseGoBackButton");
  Press("dolly");
  stop("profile_avatars", CellsAnd({"ProfileAvatarGoBackButton", "ProfileAvatarSaveButton"}));
  back("ProfileAvatarGoBackButton");
  Press("ViewAvatarsButton");
  stop("profile_main_avatars", CellsAnd({"MainAvatarGoBackButton"}));
  back("MainAvatarGoBackButton");

  Press("ChangeUsernameButton");
  stop("username", {"UsernameGoBackButton", "UsernameSaveButton"});
  back("UsernameGoBackButton");
  Press("ChooseLanguageButton");
  stop("language",
       {"BritishEnglishButton", "AmericanEnglishButton", "GermanButton", "LanguageGoBackButton"});
  back("LanguageGoBackButton");

  Press("ChangeSkinsButton");
  // The Halloween environment is expected with its picture only, the other three skins with box
  // and picture, which makes 1 + 1 + 3 * 2 = 8 names. The shop walk has bought the costumes but
  // not the maps.
  Names skins{"SkinsGoBackButton", std::string(SkinsChoice::kHalloweenEnvironment) + "Picture"};
  for (const std::string box : {SkinsChoice::kDefaultCharacter, SkinsChoice::kDefaultEnvironment,
                                SkinsChoice::kHalloweenCharacter}) {
    skins.insert(skins.end(), {box, box + "Picture"});
  }
  stop("skins", skins);
  back("SkinsGoBackButton");

  Press("ResetProfileButton");
  stop("reset", {"ResetGoBackButton", "DefinitelyResetButton"});
  back("ResetGoBackButton");
  // This must be a copy taken before the reset, which overwrites the setting.
  const std::string language = UserSettings::gamerChosenLanguage;
  Press("ResetProfileButton");
  Press("DefinitelyResetButton");
  Menu().SelectLanguage(language);  // the reset has gone back to the system's
  stop("reset_done", {"ResetConfirmedOKButton"});
  back("ResetConfirmedOKButton");
}

void IndoorRooms::WalkJunkShop(const Stop& stop) {
  // Closes a dialog and checks that the whole shop can be reached again. Dialogs that lead back to
  // another dialog use a plain Press instead.
  const auto back = [&](const char* button) {
    Press(button);
    stop("shop", {"AvatarsBox", "SkinsBox", "MapsBox", "BundlesBox", "ConsumablesBox", "EmptyBox",
                  "CashMachine", "ShopExitButton"});
  };
  GoToJunkShop();
  Press("AvatarsBox");
  Press("mortimer");
  stop("avatar_too_dear", {"AvatarPurchaseGoBackButton"});
  Press("AvatarPurchaseGoBackButton");
  Press("barnaby");
  stop("avatar_offer", {"AvatarPurchaseGoBackButton", "AvatarBuyButton"});
  Press("AvatarBuyButton");
  // Gives the purchase a second of game time before the continue button is expected.
  RunFor(1s);
  stop("avatar_bought", {"AvatarContinueButton"});
  Press("AvatarContinueButton");
  stop("shop_avatars", CellsAnd({"MainAvatarGoBackButton"}));
  back("MainAvatarGoBackButton");

  Press("SkinsBox");
  Press("CostumesItem");
  Press("BuyItemButton");
  RunFor(1s);
  stop("item_bought", {"ItemContinueButton"});
  Press("ItemContinueButton");
  stop("costumes", {"CostumesItem", "DefaultItem", "BuyItemButton", "ItemBoxOKButton"});
  back("ItemBoxOKButton");
  Press("MapsBox");
  stop("maps", {"MapsItem", "DefaultItem", "BuyItemButton", "ItemBoxOKButton"});
  back("ItemBoxOKButton");

  // The item without adverts goes by another name in German, so the expected list depends on the
  // language of the walk.
  const bool german = UserSettings::gamerChosenLanguage == "d";
  Press("BundlesBox");
  Press("BundleItem");
  Press("BuyItemButton");
  // Buying the bundle ends in a message instead of a purchase, so there is no continue button to
  // press here.
  stop("shop_message", {"ShopMessageOKButton"});
  Press("ShopMessageOKButton");
  stop("bundles", {"BundleItem", "DefaultItem", german ? "NoAdvertsGermanItem" : "NoAdvertsItem",
                   "BuyItemButton", "ItemBoxOKButton"});
  back("ItemBoxOKButton");

  Press("ConsumablesBox");
  stop("coming_soon", {"ComingSoonOKButton"});
  back("ComingSoonOKButton");
  Press("EmptyBox");
  stop("empty_box", {"StillEmptyOKButton"});
  back("StillEmptyOKButton");
  Press("CashMachine");
  stop("cash_machine", {"CoinShopGoBackButton", "WatchAdButton"});
  back("CoinShopGoBackButton");
  LeaveJunkShop();
}

void IndoorRooms::WalkParlour(const Stop& stop) {
  const auto back = [&](const char* button) {
    Press(button);
    stop("parlour", {"StatsButton", "AchievementsMainMenuButton"});
  };
  GoToAchievements();
  Press("AchievementBoard");
  Press("AchievementsInfoButton");
  stop("achievements_info", {"AchievementsInfoBackButton", "AchievementBoardXButton"});
  // This returns to the board and not to the parlour, so the room is not checked until the board
  // itself is closed.
  Press("AchievementsInfoBackButton");
  stop("achievements", {"AchievementsInfoButton", "AchievementBoardXButton"});
  back("AchievementBoardXButton");
  Press("StatsButton");
  stop("statistics", {"StatsXButton"});
  back("StatsXButton");
  GlideBy(Menu().achievements.AchievemenMainMenutButton, menu::kMainScreen);
}

}  // namespace wex::testing
