#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "frontend/characterchoice_arrows.h"
#include "frontend/menu/achievement_fields.h"
#include "frontend/menu/avatar_fields.h"
#include "frontend/menu/coin_fields.h"
#include "frontend/menu/dialog_order.h"
#include "frontend/menu/game_start_fields.h"
#include "frontend/menu/junk_shop_fields.h"
#include "frontend/menu/navigation_fields.h"
#include "frontend/menu/options_fields.h"
#include "frontend/menu/profile_fields.h"
#include "platform/device/adverts.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/gui.h"
#include "services/frame_type.h"
#include "services/vocabulary.h"

namespace platform {
class Animator;
}  // namespace platform

namespace wex {

class UserSettings;

/// The menu's controller. It stands on the main camera, whose animator glides from room to room,
/// and its operations are what the rooms' controls do. They are in frontend/menu/, by topic.
class presstoplay : public platform::Component {
 public:
  using Character = CharacterchoiceArrows::CHARACTER_CHOICE;
  using Thing = Ref<SceneObject>;

  enum class STATE {
    DEFAULT = 0,  ///< the about room
    USERPASSWORD = 1,
    RESET = 2,
    RESET_FACEBOOK = 3,
    AUDIO = 4,
    GENERAL = 5,
    SETTINGS = 6,
    LANGUAGE = 7,
    AVATAR = 8,
    AVATAR_PURCHASE = 9,
    MAIN_SCREEN = 10,  ///< also the options room
    ACHIEVEMENTS = 11,
    STATS = 12,
    AVATAR_SHOP = 13,  ///< the coin room over the main screen
    MAIN_SHOP = 14,
    HOW_TO_PLAY = 15,
    ATM = 16,  ///< the coin room over the junk shop
  };
  enum class FRAME_POSITION { AVATARS = 0, MAIN_SCREEN = 1, USER_PROFILE = 2, ABOUT = 3 };
  enum class AVATAR_TYPE { AVAILABLE_TO_BUY = 0, DISABLED = 1, PURCHASED = 2 };
  enum class PURCHASE_STATUS { DEFAULT = 0, BOUGHT = 1, NOT_ENOUGH_COINS = 2 };
  using FRAME_TYPE = FrameType;

  struct AvatarCost {
    std::string name;
    int costInCoins = 0;
    std::string displayName;
  };

  // ---- The controller itself (controller.cpp) ----

  STATE currentState = STATE::MAIN_SCREEN;
  /// Until the start is over, the operations that it runs give no click.
  bool initialising = true;
  Ref<platform::Animator> animator;
  Ref<UserSettings> settingsScript;
  /// The one dimmer behind every dialog.
  Thing blackBackground;

  void OnCreated() override;
  void OnStarted() override;
  void FrameStep() override;
  /// Every clip of the camera reports its start here, with its name.
  void AnimationEventFired(const std::string& clipName);
  void AnimationFinished(const std::string& name);

  /// The middle of what the camera sees, at z = 0.
  static Vec3 ScreenCentre();
  static void Switch(bool on, const std::vector<Thing>& things);
  /// Puts the dimmer in the middle of the view and switches it on, in the order that it has.
  void ShowDimmer();
  void SetDimmerOrder(menu::DialogOrder order);

  // ---- From room to room (navigation.cpp) ----

  MainScreen mainScreen;
  PressToPlay pressToPlay;
  HowToPlayPages howToPlay;
  AboutPage aboutPage;

  void presstoplaybutton();
  void singleplayer();
  void Multiplayer();
  void mainmenu();
  void mainmenu_characterchoice();
  platform::Routine singlePlayerDelayed();
  platform::Routine MultiplayerDelayed();
  platform::Routine MainMenuDelayed();
  platform::Routine Wait();

  void Howtoplay();
  void howtoexit();
  void h2p_pg1_arrow_right();
  void h2p_pg2_arrow_left();
  void h2p_pg2_arrow_right();
  void h2p_pg3_arrow_left();
  void h2p_pg3_arrow_right();
  void h2p_pg4_arrow_left();
  void h2p_pg4_arrow_right();
  void h2p_pg5_arrow_left();
  void h2p_pg5_arrow_right();
  void h2p_pg6_arrow_left();
  void h2p_pg6_arrow_right();
  void h2p_pg7_arrow_left();

  void about();
  void mainmenu_about();
  void aboutinfo();
  void aboutinfooff();

  void StartCanvasDisable();
  void OpenWebSite(const std::string& address);
  void ShowMainButtons(bool show);
  void Coin() {}
  void StartFirstTimeDialog() {}
  void PrepFadeImageAndSprite(bool /*fade*/) {}

  // ---- Starting a game (game_start.cpp, overlays.cpp) ----

  bool singlePlayerGame = true;
  bool showProgressText = false;
  /// The game scene on its way in; a menu loads it only once.
  platform::SceneLoadPtr async;

  LoadingOverlay loading;

  void initiliseDefaultPlayer(Character character, bool singlePlayer);
  void startSinglePlayerGame(int unused);
  void startSinglePlayerGameAsTobin();
  void startSinglePlayerGameAsTilda();
  void startGame();
  /// `level` counts from 1.
  void StartSPGame(int level);
  platform::Routine startSinglePlayeGame();
  platform::Routine startMultiPlayeGame();
  platform::Routine DelayActivation(float seconds);
  void startMultiplayerGame(Character character);
  void startMultiplayerGameAsTobin();
  void startMultiplayerGameAsTilda();
  void PlayNetworkedGame();
  void SceneLoad();
  platform::Routine AsynchronousLoad(std::string sceneName);
  void GuiPass() override;

  // ---- Character choice and progress map (choices.cpp) ----

  CharacterChoice choice;
  ProgressMap map;

  static void chosenPlayer(bool select, Character character);
  void ShowOrHideCharacterChoiceScreen(bool show);
  void Progressmap();
  void ShowOrHideProgressionMapDetails(bool show);
  void ProgressMapShowArrowsBasedOnCurrentLevel();
  void ProgressMapShowCloudsBasedOnCurrentLevel();
  void ProgressMapShowHighlightBasedOnCurrentLevel();
  void ProgressmapBack();
  void RemoveLakeCloud();

  // ---- Coins and adverts (coins.cpp) ----

  CoinRoom coins;

  void UpdateCoins();
  void IncrementCoins();
  platform::Routine StopCoinAudio(float seconds);
  /// In the lower right corner of the view around `centre`, or with none of the present view.
  void ShowCoinCounter(Thing centre, bool show, bool unused);
  platform::Routine FadeImage(bool unused, bool showCoinButton);
  /// 1 shows the standard advert, anything else the rewarded one.
  void ShowAdvert(int standard);
  void HandleStandardAdResult(platform::AdvertResult result);
  void HandleAdResult(platform::AdvertResult result);
  void ShowCoinShop();
  void CloseCoinShop();
  void ShowATM(bool show);

  // ---- The profile box (profile_box.cpp) ----

  ProfileBox profile;
  AvatarPictures pictures;
  FRAME_POSITION currentFramePosition = FRAME_POSITION::MAIN_SCREEN;
  FRAME_TYPE currentFrameType = FRAME_TYPE::WOOD;

  void ShowUserProfile(bool show);
  void SetUserProfileData();
  void SetUserProfileGamerName();
  void SetUserProfileGamerLevel();
  void SetUserProfileLevel();
  void SetUserProfileCurrentLevel();
  void SetUserProfileNextLevel();
  void SetUserProfileProgressBar();
  /// By a tenth, and in memory only.
  void IncrementPlayersCurrentXP();
  /// Hides all frames but, with `show`, the one of `currentFrameType`, which it gives.
  Thing GetFrame(bool show);
  /// Only `AVATARS` uses the vector.
  void SetFramePosition(FRAME_POSITION kind, Vec3 frameVector = {});
  void ChangeUserProfilePosition(Vec3 position);
  /// Shows the avatar of the stored name, or else the saved picture, or else the default one.
  void LoadAvatar();
  void SetUserProfileAvatar(SpritePtr sprite);
  TexturePtr GetTexture(const std::string& name) const;

  // ---- The profile settings (profile_settings.cpp, profile_reset.cpp, social_link.cpp) ----

  ProfileSettings settings;

  void ideaandfeedbackon();
  void ideaandfeedbackoff();
  void ShowOrHideProfileInformation(bool show);
  void HideAllDialogButtons();
  void TurnUnderlyingButtonsOnOrOff(bool on);

  void ChangeUsername();
  void ShowProfileDialog();
  void SaveUsername();
  /// False, and nothing is saved, for a blank name. A name that cannot be stored is not taken,
  /// and the player is told.
  bool GamerTagTextChanged(const std::string& text);
  void HideUsernameDialog();

  void ShowResetConfirmationDialog();
  void HideResetConfirmationDialog();
  /// Keeps the coins, the junk shop's wares, the rescued neighbour, and sound and vibration.
  void ResetProfile();
  void ConfirmationUnderstood();
  /// Tells the player, in that text, that a change could not be stored.
  void ShowSaveFailure(const char* key);
  /// Once in a run, on the first screen: when the profile cannot keep what happens, says so and
  /// why.
  void TellIfChangesMayNotLast();
  void SaveFailureUnderstood();

  void SetFacebookButtons();
  void LinkToFacebook();
  void LoadFacebookAvatar();
  void AmUnableToConnectToFacebook(bool show);
  void ShowResetFacebookDialog();
  /// Removes the link. `HideResetConfirmationDialog` closes the same box without that.
  void HideResetFacebookConfirmationDialog();
  void RemoveLinkToFacebook();
  void AmIAbleToGetFacebookFriends();

  // ---- Avatars (avatar_grids.cpp, avatar_purchase.cpp) ----

  AvatarBoxes avatarBoxes;
  AvatarPurchase purchase;
  std::vector<AvatarCost> costOfAvatarsToPurchase;
  PURCHASE_STATUS currentPurchaseState = PURCHASE_STATUS::DEFAULT;

  void ChangeAvatar();
  void DisplayAvatars();
  void HideAvatars();
  void CreateAvatars();
  void ShowOrHideAvatars(bool show);
  void SaveGamerAvatar();

  void ViewAvatarsFrom(bool show);
  void ViewAvatars(bool show);
  /// Closes the main avatar box, to wherever it was opened from.
  void CloseMainAvatars();
  void DisplayMainAvatars();
  void CreateMainAvatars();
  void ShowOrHideMainAvatars(bool show);
  void SaveGamerMainAvatar(bool closeDialog);

  void ChangeGamerAvatar(const std::string& avatarName, AVATAR_TYPE kind);
  /// Makes every cell show, and do, what is now true of its avatar.
  void UpdateAvatarImages();

  /// -1 without a row in the price table.
  int GetCostOfAvatar(const std::string& name) const;
  std::optional<std::string> GetDisplayName(const std::string& name) const;
  void ShowAvatarPurchase(bool show, const std::string& name = {});
  void PurchaseAvatar(const std::string& name, int costInCoins, const std::string& displayName);

  // ---- The junk shop (junk_shop.cpp, item_boxes.cpp, skins.cpp) ----

  JunkShop shop;
  SkinsChoice skins;

  void EnterMainShop();
  void LeaveMainShop();
  void ShowJunkShopButtons(bool /*show*/) {}
  void ShowJunkShopButtons2(bool show);
  platform::Routine ShowJunkShopButtonsDelayed(bool show, float wait);
  /// "avatars", "skins", "maps", "bundles", "consumables" or "empty".
  void DisplayMilosJunkShopBox(const std::string& boxName);
  void ShowComingSoon(bool show);
  void MilosJunkShopEmptyBoxClick();
  void MilosJunkshopEmptyBoxOKButton();

  void ShowSkins(bool show);
  void ShowMaps(bool show);
  void ShowBundles(bool show);
  /// `item` is a `JunkShop::Item`.
  void ShopButtonClicked(int item);
  void SelectDefaultButton(bool select);
  void EnableDLCBuyButton(bool enable);
  void PurchaseDLC();
  void ShowAvatarBoxSmallMessageDialog(const std::string& key);
  void CloseDLCMessageBox();
  void ShowDLCPurchaseAnimation(Thing itemButton);
  void CloseDLCPurchaseAnimation();

  void OpenSkinsDialog();
  void CloseSkinsDialog();
  void SetSkinSettings();
  void TickBoxClicked(const std::string& tickBoxName);
  static void SetSkinTickBox(Thing tickBox, bool ticked);
  static bool IsTicked(Thing tickBox);
  void CalculateSkinSetting();

  // ---- The options room (options.cpp, language.cpp) ----

  OptionsRoom options;
  AudioDialog audio;
  ControllerDialog controls;
  LanguageChoice language;

  void showOptionsPage();
  void OptionsTobin();
  void Optionsexit();
  void EnableOrDisableOptionsButtons(bool enable);
  virtual void OptionsAudioFinished();

  void Audiosettings();
  /// Sets the audio dialog's sliders and switches from the sound player.
  void ShowSoundLevels();
  void music();
  void sound();
  void presstoplay_sliderDraggedMusic(float position);
  void presstoplay_sliderDraggedSound(float position);
  void SetAudioMusic();
  void SetAudioSoundFX();
  void CloseAudiosettings();
  void StopAllMusic();

  void ControllerSettings();
  void LeftControlSelected();
  void RightControlSelected();
  void TiltControlSelected();
  void VibrationClickerSelected();
  void CloseControllersettings();

  void ShowLanguage(bool show);
  /// "us" or "d"; anything else is "gb".
  void SelectLanguage(const std::string& code);
  /// Sets every text and lettered picture of the menu anew.
  void RefreshLanguage();

  // ---- Achievements and statistics (achievements.cpp, statistics.cpp) ----

  AchievementsRoom achievements;

  void Achievements();
  void Achievements_exit();
  void ShowMiniAchievements(bool show);
  void ShowAchievementsBoard(bool show);
  void ShowAchievementsBoardInfo();
  void Infocancel();

  void Stats();
  void StatsXButton();
  void ShowStats(bool show);
  void SetLeftStatsText();
  void SetRightStatsText();
  static void GetStats(platform::TextRenderer& labels, platform::TextRenderer& values,
                       bool singlePlayer);

 private:
  void ApplyPreferences();
  void ReturnToMainScreen(const std::string& clip);
  void ShowPressToPlayFigures();
  void OpenBoardIfPressed();
  void DressProgressMap();

  void ChooseMode(bool singlePlayer);
  platform::Routine GlideAndHidePressToPlay(const char* trigger, float seconds);
  void ShowAboutInformation(bool show);

  void HandOver(Character character, bool singlePlayer);
  platform::Routine LoadGameScene(bool twoPlayers);
  void DrawLevelCaption();
  void DrawLoadingOverlay();
  void DrawCurrentUsername();

  void ShowProfileButtons(bool show);
  void ShowProfileSettingsBox(bool show);
  bool ProfileButtonsShow() const;
  /// Closes whatever is open inside the profile settings.
  void ReturnToProfileSettings();
  void ShowConfirmation(const char* questionKey, Thing confirmButton, STATE state);

  AvatarGrid OpenGrid();
  void CreateCells(const AvatarGrid& grid, Vec3 start);
  void DressCell(SceneObject& cell, const NamedTexture& picture);
  void MarkChosenAvatar(const AvatarGrid& grid);
  void PutMarkerAway();
  void DressMainAvatarBox(const SpritePtr& box, const SpritePtr& button);
  bool SaveTappedAvatar(const char* logPrefix);
  TexturePtr Silhouette(const std::string& name) const;
  bool IsForSale(const std::string& name) const;
  void OfferAvatar(const std::string& name);
  void ShowGridMessage();
  /// Gives the object that shows the picture.
  SceneObject& ShowPurchaseAnimation(Thing animation, SpritePtr picture);
  void PlayPurchaseSound();
  void StopPurchaseSound();

  void ShowItemBox(Thing item, const char* titleKey, bool inUse, bool show);
  void MarkOwnedItems();
  /// Buys the wares of that item for the price, or says why not.
  void Sell(Thing item, int price, std::initializer_list<JunkShop::Ware> wares);

  void ShowOptionsDimmer(bool show);
  /// Sets the ticks of the controller dialog from the profile.
  void ShowControls();
  void RefreshAchievementTexts();

  platform::gui::Style guiStyle;
};

}  // namespace wex
