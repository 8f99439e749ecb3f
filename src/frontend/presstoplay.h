#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/characterchoice_arrows.h"
#include "platform/clock.h"
#include "platform/device/adverts.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/gui.h"
#include "services/frame_type.h"
#include "services/vocabulary.h"

namespace platform {
class Animator;
class AudioSource;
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
  static void Switch(bool on, std::initializer_list<Thing> things);
  /// Puts the dimmer in the middle of the view and switches it on, in the order that it has.
  void ShowDimmer();
  void SetDimmerOrder(int sortingOrder);

  // ---- From room to room (navigation.cpp) ----

  struct MainScreen {
    Thing bigPlayButton, howToPlayButton, aboutButton, optionsButton, shopButton, achievementButton;
    Thing howToPlaySignParticleSystem;
    Thing StartCanvas, mpFriendsText;
    AudioClipPtr creepymusic;
  } mainScreen;

  struct PressToPlay {
    Thing singleplayerMenuButton, multiplayerMenuButton, mainMenuInPlayButton;
    Thing pressToPlayZombie1, pressToPlayZombie2, pressToPlayZombie3, pressToPlayCouple;
    std::vector<Thing> allp2p;
  } pressToPlay;

  struct HowToPlayPages {
    Thing h2ppg1, h2ppg2, h2ppg3, h2ppg4, h2ppg5, h2ppg6, h2ppg7;
    /// The pages' pictures, whose children hold one for each language.
    Thing h2php1, h2php2, h2php3, h2php4, h2php5, h2php6, h2php7;
    Thing howToPlayExitDoorButtonText;
    AudioClipPtr ticking, chalkClip;
  } howToPlay;

  struct AboutPage {
    Thing AboutSign, AboutInfo, aboutWritingTitleText, AboutBramblewickGames, AboutVersionNumber;
    Thing aboutWritingText, AboutSpecialThanks;
    Thing versionText, mainMenuInAboutButton;
    AudioClipPtr nicemusic;
  } aboutPage;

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

  struct Loading {
    Thing levelLoadingZombie, progressionLoadingScreen;
    TexturePtr emptyProgressBar, purpleProgressBar;
    std::vector<AudioClipPtr> inGameMusic, inGameHalloweenMusic;
    platform::Ticks loadingStart = 0;
  } loading;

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

  struct CharacterChoice {
    Thing characterChoiceScreen, characterChoiceScreenItems;
    Thing pressToReallyPlayBrownButton, tobinChooseBrownButton, mainMenuInChoosingButton;
    Thing characterChoiceScreenArrowLeft, characterChoiceScreenArrowRight;
    Thing playingAsChoiceText, tobinsChoiceText, tildasChoiceText, milosChoiceText;
  } choice;

  struct ProgressMap {
    Thing progressionMap, progressMapGoBackButton, progressPole, greyClouds, darkGreyClouds;
    Thing water2D, waterProDaytime;  ///< either may be none
    Thing marketSquareLevelButton, twoBridgesLevelButton, twoRampsLevelButton, yorkHillLevelButton,
        eyeBrowsLevelButton;
    Thing twoBridgesLevelSprite, twoRampsLevelSprite, yorkHillLevelSprite, eyeBrowsLevelSprite;
    Thing lakeCloud, cliffCloud, hillCloud, eyeBrowCloud;
    Thing lakeArrowButton, cityArrowButton, hillArrowButton, eyeBrowArrowButton;
    Thing progressMapHighlightParticleSystem, progressMapHighlightParticleSystemLake,
        progressMapHighlightParticleSystemCity, progressMapHighlightParticleSystemHill,
        progressMapHighlightParticleSystemEyeBrow;

    // In the order of the levels. The first has no picture, cloud or arrow.
    std::vector<Thing> Buttons() const;
    std::vector<Thing> Highlights() const;
    std::vector<Thing> Pictures() const;
    std::vector<Thing> Clouds() const;
    std::vector<Thing> Arrows() const;
  } map;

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

  struct Coins {
    Thing coinCounterSceneObject;
    Thing coinShop, coinShopGoBackButton, watchAdButton;
    Thing coinsTitleText, whatYouGetForWatchingAnAdText;
    AudioClipPtr coinsAudioClip;
    Ref<platform::AudioSource> coinsAudioSource;
    /// Granted, but not yet counted into the profile.
    int newCoinsToAdd = 0;
    /// The view's upper right corner when the menu started.
    Vec2 screenToWorld;
  } coins;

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

  // ---- Profile, avatars, junk shop, options and achievements ----

 private:
  void ReturnToMainScreen();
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

  platform::gui::Style guiStyle;
};

}  // namespace wex
