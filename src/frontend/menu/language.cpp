/*
 * Lets the player choose a language and puts the menu's wording, pictures and flags into it.
 * SelectLanguage narrows a code down to one of three, stores it, loads its strings and then calls
 * RefreshLanguage, which goes through tables that pair each widget with the key of its text. The
 * strings have to be loaded before the refresh, because the widgets are filled by key.
 * ShowLanguage opens and closes the dialog and selects the stored language again each time.
 */
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

// Pairs a widget with the name of its text, not the text itself. Several widgets may share a key,
// as the many \"GoBack\" buttons do.
struct Keyed {
  Ref<SceneObject> object;
  const char* key;
};
using Setter = void (*)(Ref<SceneObject>, std::string_view, bool);

// Takes the setter as a parameter so that buttons and plain texts can use the same kind of table.
void SetAll(Setter set, std::initializer_list<Keyed> widgets) {
  for (const auto& [object, key] : widgets) set(object, key, true);
}

// A button whose label depends on the language needs a row in one of these two tables, or a change
// of language passes it by. Which table depends on the setter that the button calls for.
void RefreshButtons(const presstoplay& c) {
  SetAll(WexHelper::SetCustomButton,
         {{c.settings.changeAvatarButton, "ChangeAvatar"},
          {c.settings.changeUsernameButton, "ChangeUsername"},
          {c.settings.chooselanguageButton, "ChangeLanguage"},
          {c.settings.changeSkinsButton, "ChangeSkins"},
          {c.settings.resetProfileButton, "ResetProfile"},
          {c.settings.linkToFacebookButton, "LinkToFacebook"},
          {c.settings.removeLinkToFacebookButton, "RemoveFacebookLinkButtonText"},
          {c.settings.definitelyRemoveLinkToFacebookButton, "RemoveFacebookLinkButtonText"},
          {c.settings.usernameBoxSaveButton, "Save"},
          {c.settings.usernameBoxGoBackButton, "GoBack"},
          {c.settings.resetConfirmationBoxGoBackButton, "GoBack"},
          {c.settings.resetConfirmationBoxSaveButton, "ResetProfile"},
          {c.avatarBoxes.mainAvatarBoxGoBackButton, "GoBack"},
          {c.avatarBoxes.mainAvatarBoxSaveButton, "ChangeAvatar"},
          {c.avatarBoxes.avatarBoxGoBackButton, "GoBack"},
          {c.avatarBoxes.avatarBoxSaveButton, "ChangeAvatar"},
          {c.purchase.purchaseTheAvatarGoBackButton, "GoBack"},
          {c.purchase.purchaseAvatarBuyGreyedButton, "BUY"},
          {c.purchase.purchaseAvatarBuyButton, "BUY"},
          {c.purchase.purchaseAvatarContinueButton, "Continue"},
          {c.language.goBacklanguageButton, "GoBack"},
          {c.coins.coinShopGoBackButton, "GoBack"},
          {c.coins.watchAdButton, "WatchAd"},
          {c.shop.comingSoonOkBrownButton, "OK"},
          {c.shop.buyDLCButton, "BUY"},
          {c.shop.buyDLCGreyButton, "BUY"}});
  // The shop's item buttons are in neither table, so these calls do not overwrite the \"Owned\"
  // that MarkOwnedItems writes with the same setter.
  SetAll(WexHelper::SetTextButton, {{c.mainScreen.bigPlayButton, "PLAY"},
                                    {c.mainScreen.howToPlayButton, "HowToPlay"},
                                    {c.mainScreen.aboutButton, "About"},
                                    {c.mainScreen.optionsButton, "Options"},
                                    {c.mainScreen.shopButton, "Shop"},
                                    {c.mainScreen.achievementButton, "Achievements"},
                                    {c.shop.milosJunkShopGoBackButton, "Exit"},
                                    {c.shop.milosJunkShopEmptyBoxOKButton, "OK"},
                                    {c.aboutPage.mainMenuInAboutButton, "MainMenu"},
                                    {c.pressToPlay.multiplayerMenuButton, "Multiplayer"},
                                    {c.pressToPlay.singleplayerMenuButton, "Singleplayer"},
                                    {c.pressToPlay.mainMenuInPlayButton, "MainMenu"},
                                    {c.choice.mainMenuInChoosingButton, "GoBack"},
                                    {c.choice.pressToReallyPlayBrownButton, "PLAY"},
                                    {c.choice.tobinChooseBrownButton, "Choose"},
                                    {c.achievements.AchievemenMainMenutButton, "MainMenu"},
                                    {c.map.progressMapGoBackButton, "GoBack"}});
}

void RefreshTexts(const presstoplay& c) {
  // The first row reaches its text as child 0 of the avatar canvas, so that text has to remain the
  // canvas's first child.
  SetAll(WexHelper::SetCustomText,
         {{c.avatarBoxes.mainAvatarCanvas->Child(0), "UnavailableAvatars"},
          {c.coins.whatYouGetForWatchingAnAdText, "YouCanAlsoEarn"},
          {c.coins.coinsTitleText, "CoinsTitle"},
          {c.howToPlay.howToPlayExitDoorButtonText, "Exit"},
          {c.options.optionsExitDoorButtonText, "Exit"},
          {c.options.audioSettingsButtonText, "AudioSettings"},
          {c.options.controllerSettingsButtonText, "ControllerSettings"},
          {c.options.ideaAndFeedbackButtonText, "ProfileSettings"},
          {c.options.hangInThereText, "HangInThere"},
          {c.shop.milosShopComingSoonText, "ComingSoon"},
          {c.shop.milosJunkShopStillEmptyText, "EmptyBox"},
          {c.shop.comingSoonText, "ComingSoonText"},
          {c.aboutPage.aboutWritingTitleText, "AboutWritingTitle"},
          {c.aboutPage.aboutWritingText, "AboutWriting"},
          {c.aboutPage.versionText, "VersionNumber"},
          {c.choice.tobinsChoiceText, "TobinsSkils"},
          {c.choice.tildasChoiceText, "TildasSkils"},
          {c.choice.milosChoiceText, "MilosSkils"},
          {c.settings.profileSettingsTitleText, "ProfileSettings"},
          {c.settings.profileSettingsEraseProfileText, "EraseProfile"},
          {c.settings.facebookLinkErrorText, "FacebookLinkError"},
          {c.settings.profileResetText, "ProfileHasBeenReset"},
          {c.audio.audioSettingsTitleText, "AudioSettings"},
          {c.audio.audioSettingsMusicText, "Music"},
          {c.audio.audioSettingsSoundFXText, "SoundFX"},
          {c.controls.controllerSettingsTitleText, "ControllerSettings"},
          {c.controls.controllerSettingsMotionText, "MotionText"},
          {c.controls.controllerSettingsStickControllerText, "StickController"},
          {c.controls.controllerSettingsLeftsideText, "LeftSide"},
          {c.controls.controllerSettingsRightsideText, "RightSide"},
          {c.controls.controllerSettingsVibrationText, "Vibration"},
          {c.language.chooseLanguageTitleText, "ChooseLanguage"},
          {c.mainScreen.mpFriendsText, "FirstTimeText"},
          {c.skins.characterAvailableToPurchaseText, "SkinAvailableToPurchase"},
          {c.skins.environmentAvailableToPurchaseText, "SkinAvailableToPurchase"},
          {c.skins.comingSoon1Text, "ComingSoonText"},
          {c.skins.defaultSkinText, "Default"},
          {c.skins.characterSkinText, "CharacterSkins"},
          {c.skins.environmentSkinText, "EnvironmentSkins"}});
}

void RefreshPictures(const presstoplay& c) {
  WexHelper::SetImageSprite(c.shop.milosShopSign, 0);
  // Kept apart from the loop below because it alone passes true.
  WexHelper::SetButtonImage(c.shop.milosJunkShopATMButton, true);
  for (const Ref<SceneObject>& button :
       {c.shop.milosJunkShopAvatarButton, c.shop.milosJunkShopBundlesButton,
        c.shop.milosJunkShopConsumablesButton, c.shop.milosJunkShopSkinsButton,
        c.shop.milosJunkShopMapsButton, c.shop.milosJunkShopEmptyButton,
        c.achievements.AchievementStatsButton}) {
    WexHelper::SetButtonImage(button, false);
  }

  WexHelper::SetImageSprite(c.achievements.AchievementboardSmall, 0);
  // A page's pictures follow its arrows, of which the first and the last have only one.
  const auto& pages = c.howToPlay;
  // The number is the picture's place among the children, counted from 0. Pages one and seven have
  // a single arrow at 0 and the picture at 1; the five between have arrows at 0 and 1 and the
  // picture at 2. Adding a child before the picture would shift these numbers.
  for (const auto& page : {pages.h2php1, pages.h2php7}) WexHelper::SetImageSprite(page, 1);
  for (const auto& page : {pages.h2php2, pages.h2php3, pages.h2php4, pages.h2php5, pages.h2php6}) {
    WexHelper::SetImageSprite(page, 2);
  }
}

// Widths and the tilt are also fetched by key, so they can differ from language to language like
// the wording. The tilt goes to the first child of the about button, not to the button itself.
void RefreshSizes(const MainScreen& screen) {
  WexHelper::SetSceneObjectWidth(screen.aboutButton, "AboutButtonWidth");
  WexHelper::SetSceneObjectZRotation(screen.aboutButton->Child(0), "AboutButtonZRotation");
  WexHelper::SetSceneObjectWidth(screen.howToPlayButton, "HowToPlayButtonWidth");
}

// Sets all three flags on every call, so the one raised before is lowered without having to be
// remembered. The code must match a constant exactly; one that matches none would leave all three
// lowered.
void HoistFlag(const LanguageChoice& flags, const std::string& code) {
  menu::SpriteOf(flags.uklanguageButton) =
      code == UserSettings::gamerLanguageGBConst ? flags.ukActiveSprite : flags.ukDeactivatedSprite;
  menu::SpriteOf(flags.uslanguageButton) =
      code == UserSettings::gamerLanguageUSConst ? flags.usActiveSprite : flags.usDeactivatedSprite;
  menu::SpriteOf(flags.germanlanguageButton) = code == UserSettings::gamerLanguageDConst
                                                   ? flags.germanActiveSprite
                                                   : flags.germanDeactivatedSprite;
}

}  // namespace

void presstoplay::ShowLanguage(bool show) {
  WexHelper::ClickAndVibrate();
  // Runs on opening and on closing alike, with the language already stored, so that flags and
  // wording agree with the profile. A stored code that is not known is replaced by the GB one on
  // the way.
  SelectLanguage(UserSettings::gamerChosenLanguage);
  Switch(show, {language.languageDialog, language.uklanguageButton, language.uslanguageButton,
                language.germanlanguageButton});
  if (show) {
    // The profile settings make room for the dialog here; closing goes through
    // ReturnToProfileSettings to bring the player back.
    HideAllDialogButtons();
    ShowProfileSettingsBox(false);
    currentState = STATE::LANGUAGE;
  } else {
    ReturnToProfileSettings();
  }
}

void presstoplay::SelectLanguage(const std::string& code) {
  WexHelper::ClickAndVibrate();
  // The comparison below is exact, so blanks around the code and capital letters are removed
  // first.
  std::string chosen = platform::ToLower(platform::Trim(code));
  // Everything but the US and German codes, an empty one included, falls back to GB.
  if (chosen != UserSettings::gamerLanguageUSConst && chosen != UserSettings::gamerLanguageDConst) {
    chosen = UserSettings::gamerLanguageGBConst;
  }

  // Texts, pictures and flags all stay in the stored language when the new one cannot be stored.
  if (UserSettings::SaveGamerStringValue(chosen, UserSettings::gamerChosenLanguageConst)) {
    // Changed only once the store has succeeded, so memory does not run ahead of the saved
    // profile.
    UserSettings::gamerChosenLanguage = chosen;
    DontDestroy::Instance->GetLanguageStrings(chosen);
  } else {
    WexHelper::AddDebug("ptp::sl, unable to save the new Chosen Language of: '" + chosen + "'");
    // The player is told only if a change was lost. ShowLanguage selects the stored language
    // again, and a failure there leaves nothing different to report.
    if (chosen != UserSettings::gamerChosenLanguage) ShowSaveFailure("LanguageNotSaved");
  }
  // Reads the profile rather than `chosen`: after a failed save from GB to German, the GB flag
  // stays raised.
  HoistFlag(language, UserSettings::gamerChosenLanguage);
  RefreshLanguage();
}

// Takes no language, but redraws from the strings loaded last, so a caller that changes the
// language has to load them first. Achievement texts and avatar pictures have methods of their own
// and are not in the tables above.
void presstoplay::RefreshLanguage() {
  RefreshButtons(*this);
  RefreshTexts(*this);
  RefreshAchievementTexts();
  RefreshPictures(*this);
  RefreshSizes(mainScreen);
  UpdateAvatarImages();
}

}  // namespace wex
