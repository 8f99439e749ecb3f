#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bonuses/bonus.h"
#include "frontend/characterchoice_arrows.h"
#include "platform/clock.h"
#include "services/vocabulary.h"
#include "session/game_info.h"
#include "session/level_manager.h"
#include "session/press_guard.h"
#include "session/still_scenery.h"

namespace platform {
class Animator;
class Camera;
class Text;
struct RoomMember;
struct SceneLoad;
enum class RoomClientState;
namespace gui {
struct Style;
}
}  // namespace platform

namespace wex {

class Entity;
class GlobalFlock;
class HUD;
class Player;
class Property;
class RoomMatchClient;
class Veg;
using platform::RoomClientState;
using platform::RoomMember;

/// Runs one game: its states and rounds, the score, the bonuses in play, pausing and the end. Each
/// section below has its bodies in the file of game_logic/ that it names.
class GameLogic : public platform::Component {
 public:
  /// The numbers travel to the other device.
  enum class GameState {
    UNKNOWN = 0,
    OPTIONS = 1,
    PAUSED = 2,
    MENU = 3,  ///< the pause dialog of a two-player game, under which play goes on
    COUNTING = 4,
    PLAYING = 5,
    WON = 6,
    LEVEL_ENDED = 7,
    LOST_ALL_PROPERTIES_DESTROYED = 8,
    LOST_PLAYER_DEAD = 9,
    LOST_ALL_MY_ZOMBIES_DEAD = 10,
    WAITING_FOR_OTHER_PLAYER = 11,
    ARE_YOU_SURE = 12,
    PLAYER_DROPPED_OUT = 13,
    CONNECTION_ERROR = 14,
    KEEP_ALIVE = 15,
  };
  enum class HUDPosition { SCORE = 0, HEALTH = 1, BONUS = 2, BUTTONS = 3, JOYSTICK = 4 };

  // The kinds that `ZombieDead` is told of.
  static constexpr int kNormalZombie = 0;
  static constexpr int kSuperZombie = 1;
  static constexpr int kGhost = 2;

  /// One of the three LOST states.
  static bool IsLost(GameState state);
  /// Lost, WON or PLAYER_DROPPED_OUT.
  static bool IsOver(GameState state);

  /// The one on the object tagged "GameEngine", and its state: UNKNOWN when there is none.
  static Ref<GameLogic> InScene();
  static GameState StateInScene();

  // What the scene sets.

  int maxZombiesOnScreen = 100;
  /// A bonus falls due after half to all of this many seconds; with 0, none does.
  float howLongToBonus = 100;
  /// The slots of the bonus bar that are in use.
  int amountOfBonuses = 0;
  /// Hits that follow each other within this time are a spree.
  int milliSecondsBetweenKillsForAccummulator = 2000;
  /// The opacity that the closing fade gains in a second of each GUI pass, against `fadeDir`.
  float fadeSpeed = 0.2f;
  int fadeDir = -1;

  struct Pictures {
    TexturePtr hudTexture, tildaHudTexture, miloHudTexture;
    TexturePtr fadeTexture, mainMenuTexture;
  } pictures;

  struct Templates {
    Template rst;  ///< a floating text
    Template orangeSmoke;
    Template health, blunderBuss, propertyRepair, bird, syringe, money, milo;
  } templates;
  AudioClipPtr smokePoof;

  /// The two-player start dialog, its background and its how-to-play panel.
  Ref<SceneObject> mpDialog, mpBackground, MultiplayerStartDialogCanvas;
  /// A zombie that stands in the scene only until the game starts.
  Ref<SceneObject> zombie;
  Ref<HUD> hudScript;

  GameLogic();
  ~GameLogic() override;

  // set_up.cpp

  void OnCreated() override;
  void OnStarted() override;
  void AwakeConfigure();
  void StartConfigure();
  void GetResultObjects();
  void InitialiseFlockAndLevelManager();
  Ref<GlobalFlock> enableGlobalFlock();
  Ref<Player> GetPlayer() const { return player; }
  /// Null until the game has started.
  LevelManager* GetLevelManager() { return levelManager ? &*levelManager : nullptr; }
  const std::string& GetName() const { return gameScriptName; }
  void addDebugText(std::string text) { debugText = std::move(text); }
  void ConfigurationCelebration() {}

  // rounds.cpp

  void FrameStep() override;
  GameState GetGameState() const { return currentGameState; }
  /// The way in for what the other device says: the start, or an end.
  void SetGameState(GameState newGameState, GameInfoPtr oppositionInfo);
  /// A drop-out of this device's own making: its link to the server or the host went.
  void LoseOwnLink();
  void NextLevel();
  platform::Routine StartNextLevel(float wait);
  void ShowProperty(bool show);
  /// Releases or freezes everything on the map.
  void MoveOrStayPut(bool move);
  void UpdatePauseUI();
  void UpdatePlayUI();
  void UpdateCountdownUI();
  void EnableOrDisableWaveAnimation(bool enable);

  // kills.cpp

  /// Reports a hit; `remove` when it took the last life.
  void ZombieDead(std::string name, int typeOfZombie, int score, bool remove);
  /// Reports that a friendly super zombie has left the map.
  void removeZombie(std::string name, int score, bool remove);
  void AddScore(int scoreToAdd);
  void AddCoins(int coinsToAdd);
  void SetAmountOfZombies(int totalZombies);
  void SetZombieWalking(bool walking);
  void PropertyDestroyed(Ref<SceneObject> propertySceneObject);
  void RemovePropertyFromList(const std::string& propertyName);
  int GetKillsInSpree() const { return tally.killsInSpree; }
  int AmountOfZombiesWalking() const { return tally.amountOfZombiesWalking; }
  /// To a multiple of ten.
  static int RoundUp(int toRound);
  static int RoundDown(int toRound);

  // relocation.cpp

  /// Whisks the player off to free ground between two puffs of smoke.
  void CreateOrangeSmoke();
  void SetNewPositionForPlayer();

  // game_over.cpp

  /// Which way a game was lost is decided here, whatever `newGameState` says.
  void GameOver(Ref<SceneObject> endedBy, GameState newGameState);
  void GuiPass() override;
  platform::Routine ClearNetworking(float delay, std::string level);
  platform::Routine LoadMainMenuAsync(std::string scene);
  void FinalScoreButtonClicked();
  void OnRemoved() override;
  void OnAppQuit() override;

  // pause.cpp

  void PauseButtonClicked();
  void ShowPauseDialog(bool show, bool showProperty);
  void PauseContinue();
  void PauseQuit();
  void ShowAreYouSureDialog(bool show);
  void CancelAreYouSure();
  void QuitAreYouSure();
  /// Escape, as which the phone's back key arrives too: the pause button, or the way back out of
  /// the dialog it opened.
  void EscapePressed();
  /// Closes the two-player start dialog.
  void StartMPGame();
  /// Closes its how-to-play panel.
  void CloseMultiplayerStartDialog();

  // hud_values.cpp

  void ShowOrHideHUD(bool show);
  bool IsHUDOnLeft() const { return layout.leftSideHUD; }
  /// Where a bonus flies when it has been picked up.
  Vec3 GetPositionInHUD(HUDPosition hudPosition) const;
  Rect GetGuiRect() const { return layout.guiRect; }
  int GetGuiWidth() const { return layout.guiWidth; }
  Rect GetScreenExtent() const { return layout.screenExtent; }
  /// Whether a point of the screen lies on the HUD's strip or in the circle of its gauge.
  bool UnderGUI(Vec2 screenPoint, bool includeButtons = false, bool adjustForBonus = false,
                bool includeDebug = false) const;
  void AddLabel(const std::string& text, Rect positionRect, const platform::gui::Style& guiStyle);

  // controls.cpp

  void ShowJoystick();
  void HideJoystick();
  void ShowOrHideJoystick(bool show);
  void MoveJoystick(Vec2 moveAmount);
  std::string GetJoystickInformation() const;
  Ref<SceneObject> hitZombie(Vec2 screenPoint, Ref<platform::Camera> camera) const;
  void OnPressed() override {}

  // screenshots.cpp

  platform::Routine TakeScreenshot();
  platform::Routine captureScreenshot();
  /// Gives the new picture's address. Throws when the gallery refuses it.
  static std::string SaveImageToGallery(const platform::Texture& picture, const std::string& title,
                                        const std::string& description);

  // status.cpp

  GameInfoPtr thisPlayerGameInfo;
  GameInfoPtr oppositionGameInfo;
  /// How often the bonus items of each object name were used.
  std::map<std::string, int> bonusesUsedDictionary;

  /// A fresh snapshot.
  std::shared_ptr<GameInfo> GetGameInfo() const;
  void ConvertDictionaryToMessageInts(GameInfo& gameInfo) const;
  void AddBonusUsage(Ref<SceneObject> bonus);

  // bonus_creation.cpp

  /// With UNKNOWN the kind is drawn.
  void CreateBonus(Bonus::TypeOfBonus newBonusToUse);
  Bonus::TypeOfBonus GetRandomBonusType(bool pickUpOnly);
  Ref<SceneObject> InstantiateBonusItem(float x, float y, Bonus::TypeOfBonus bonusType);
  void GetApprovedBonusList();
  bool BonusAvailable(Bonus::TypeOfBonus bonusToCheck) const;
  void RemoveBonusType(Bonus::TypeOfBonus bonusTypeToRemove);
  bool IsTherePropertyForTheEagleToLandOn() const;

  // bonus_use.cpp

  /// Aiming marks, destroyed when the selection is cleared.
  Ref<SceneObject> startTarget, endTarget;

  void SetBonus(Ref<SceneObject> bonusObject, bool selected);
  Ref<SceneObject> CurrentlySelectedBonus() const { return bonuses.currentSelectedBonus; }
  Bonus::TypeOfBonus CurrentlySelectedBonusType() const;
  /// Places the selected item at a point of the world.
  void UseBonusItem(Vec3 position, bool useStraightAway);
  void UseUpCurrentBonus(Ref<Bonus> bonus);
  void ClearSelected();
  platform::Routine ClearSelectedIn(float delay);
  void SetPlayerWalking(bool walking, Vec3 playerPosition);
  void SetMovingBonus(Ref<Bonus> bonus) { bonuses.movingBonus = bonus; }
  bool AddBonusToList(Ref<SceneObject> bonusToAdd);
  bool RemoveBonusFromList(Ref<SceneObject> bonusToRemove);
  int HowManyCollectedBonuses() const;
  std::vector<Ref<SceneObject>>& GetBonusList() { return bonuses.bonusList; }

  // placement.cpp

  bool IsLocationNearProperty(Ref<SceneObject> go) const;
  bool IsLocationNearVeg(Ref<SceneObject> go) const;
  bool IsLocationNearWater(float x, float y) const;
  bool IsLocationInNoGoZone(float x, float y) const;
  bool IsPlayerInNoGoZone() const;
  void SetSmokeScreenArea(Ref<SceneObject> go, bool add);
  bool InSmokeScreen(Ref<Entity> entity);

  // geometry.cpp

  static bool RectIntersect(Rect a, Rect b);
  /// Allows negative widths and heights.
  static bool RectIntersect2(Rect a, Rect b);
  static Rect FlipNegative(Rect r);
  static std::optional<std::pair<Vec3, Vec3>> SpriteLocalToWorld(Vec3 pos, const SpritePtr& sprite);
  /// Degrees clockwise from straight up, 0 up to 360.
  static float Angle(Vec2 direction);
  /// Degrees anticlockwise from the x axis to the line from `a` to `b`, -180 to 180.
  static float AngleBetweenVector2(Vec2 a, Vec2 b);

  // link.cpp: keeping the room client going, and what the other device is told

  int OpponentZombiesLeft = 0;
  bool showQuickMatch = true;

  /// Null in a single-player game, and once the lobby has been chosen.
  RoomMatchClient* LocalMPPlayer() const { return localMPPlayer.get(); }
  RoomClientState GetMPStatus() const;
  platform::Routine SetQuickMatch(float wait);
  platform::Routine SendScoreUpdate(float wait);
  platform::Routine SendKeepAliveMessages(float wait);
  void SendStatusChangedMessage();
  void AddZombie(bool super);
  void EndNetworking();
  /// Gives up the room service, for a game that is to be found through the lobby.
  void DropRoomClient();

  // exchange.cpp: what the other device says

  void OnJoinedPlayer(const RoomMember* member);
  void OnLeavedPlayer(const RoomMember* member);
  void OnBackground(const RoomMember* member, int level);
  void OnOtherPlayersGameStateChanged(GameState state);
  void OnOtherPlayersGameInfoChanged(GameInfoPtr record);
  void OnAddNewZombies(bool super);
  void OnServerConnected(bool connected);
  /// The other has not greeted in time: a host leaves its guest in that room and opens another,
  /// and a guest leaves and looks again.
  void LeaveSilentRoom(int roomId);
  /// A lost game's opponent answers with its last record, which may still be on its way.
  bool OpponentsLastRecordDue();
  void SetOppositionDetails(GameInfoPtr record) { oppositionGameInfo = std::move(record); }
  /// Keeps the record, and ends this game when it says that the other has ended.
  void TakeOpponentsStatus(const GameInfoPtr& record);
  void SetGameLevel(int level);
  int GetGameLevel() const;
  void PlayerQuits();

 private:
  static constexpr float originalCountdownTime = 2;

  void FindSceneObjects();
  void FindHudObjects();
  void LayOutHud();
  void MeasureHud();
  void ApplyPerk();
  /// Takes the scene's trees, and counts the buildings as standing.
  void TakeStockOfVillage();
  /// Under the pause dialog the map's own motion stands still too: the player's, the trees', the
  /// water's, the leaves', the bonuses' and the dust that the zombies raise.
  void HoldScenery(bool hold);

  void StartMatch(GameInfoPtr oppositionInfo);
  void EndRoundIfCleared();
  /// Deals the round's zombies again when neither map of a match has any left.
  void KeepTheMatchGoing();
  void DrawGhostInterval();
  void RaiseGhostIfDue(int typeOfZombie);
  void CountSpree(int score);
  void AdvanceRelocation();

  bool CanEnd() const;
  bool IsInPauseDialog() const;
  void CloseDialogs();
  void RecordPlayTime() const;
  void BeginEnding();
  void HideTheMap();
  void Fade();
  void BlackOutBackground();
  void OfferMainMenu();
  void StoreRecords() const;

  void PushHudValues();
  void MoveHudOutOfView();
  void HandleTouches();
  void HandleTap(Vec2 screenPoint);
  void SwitchJoystick(bool on);
  bool IsOnJoystick(Vec2 screenPoint) const;

  bool IsMiloDue(Bonus::TypeOfBonus drawn) const;
  bool IsNeedlessHealth(Bonus::TypeOfBonus kind) const;
  /// These two give none when the level approves no kind that will do.
  std::optional<Bonus::TypeOfBonus> ChooseBonusType(Bonus::TypeOfBonus wanted);
  std::optional<Bonus::TypeOfBonus> ChooseBonusTypeForFullBar();
  /// False when there is no item to be had, or no spot for it.
  bool DealBonus(Bonus::TypeOfBonus kind, Vec3 spot);
  Ref<SceneObject> MakeBonusItem(Vec2 position, Bonus::TypeOfBonus kind) const;
  bool MoveToFreeSpot(SceneObject& item, Vec3 firstChoice) const;
  /// Whether what the item draws lies under the score or the count of zombies left.
  bool UnderScoreDisplays(const SceneObject& item) const;
  void PutBack(Bonus& bonus);
  /// A selected blunderbuss aims from the player whenever there is play, whatever ended meanwhile.
  void KeepBlunderbussAimed();

  void CreateRoomClient();
  void PumpRoomClient();
  /// Tells the other device, by whichever road there is.
  void SendStatusAs(GameState state);
  /// Says goodbye, on whichever road there is.
  void LeaveRoom();

  bool singlePlayerGame = true;
  std::string gameScriptName = "DEFAULT_GAME_LOGIC_SCRIPT_NAME";
  std::string debugText;
  GameState currentGameState = GameState::COUNTING;
  /// Also the state to which a pause returns.
  GameState previousGameState = GameState::PAUSED;
  float countdownTime = originalCountdownTime;
  platform::Ticks gameStarted = 0;
  CharacterchoiceArrows::CHARACTER_CHOICE playingAsTobin =
      CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN;

  std::optional<LevelManager> levelManager;
  std::unique_ptr<RoomMatchClient> localMPPlayer;
  Ref<Player> player;
  Ref<GlobalFlock> globalFlock;
  std::vector<Ref<Veg>> veggiesList;
  std::vector<Ref<Property>> propertiesList;
  int activeProperties = 0;
  StillScenery stillScenery;

  struct Tally {
    int zombiesKilled = 0;
    /// The lives of the zombies in play and the ghosts, as the spawner last reported them.
    int totalZombies = 0;
    int myZombiesLeft = 0;
    int multiplayerZombieGhostInterval = 13;
    int killsInSpree = 0;
    platform::Ticks timeOfLastKill = 0;
    int amountOfZombiesWalking = 0;
    int totalCoins = 0;
    /// A kill emptied the map while the game was paused.
    bool clearedDuringPause = false;
    /// Game seconds for which neither map of a match has had a zombie or a ghost.
    float bothMapsEmptyFor = 0;
  } tally;

  struct Link {
    /// The game began in a room, and so ends with it.
    bool metInRoom = false;
    /// This device lost its server, or its host on the LAN; nobody told it that the other left.
    bool ownLost = false;
    /// When the room client last had a server, or was looking for one.
    platform::Ticks lastBusy = 0;
    /// For the greeting of a guest who has entered this host's room.
    platform::TaskId greetingDeadline = 0;
    /// A guest stayed silent, so the host is to open a room again once it has its server back.
    bool hostAgain = false;
    /// The other has told of its own end, or of leaving: no later record is to come.
    bool otherEnded = false;
  } link;

  struct Relocation {
    Ref<SceneObject> orangeSmokeSceneObject;
    /// Between the first puff and the second.
    bool movingPlayer = false;
  } relocation;

  struct Ending {
    bool fadeOut = false;
    float alpha = 0;
    /// A drop-out comes unannounced: the map stays as it stood, only dimmed, and the results come
    /// in over its last picture, so that the player is never left before a blank screen.
    bool keepsTheMap = false;
    /// The player has quit, or the results have been asked for.
    bool leaving = false;
    std::shared_ptr<platform::SceneLoad> asyncLoad;
    PressGuard resultsPresses;
  } ending;

  struct Objects {
    Ref<SceneObject> uiOverlay, virtualJoystickContainer;
    Ref<SceneObject> hudSceneObject, hudBackground;
    Ref<SceneObject> playerScoreSceneObject, playerHighScoreSceneObject;
    Ref<SceneObject> zombiesLeftSinglePlayerSceneObject, zombiesLeftMultiplayerSceneObject;
    Ref<SceneObject> waves, waveUI;
    Ref<platform::Animator> waveAnimator;
    Ref<platform::Text> waveCountdownText;
    Ref<SceneObject> pauseDialog, areYouSureDialog, finalScoreButton;
  } objects;

  /// In screen pixels, but for the extent.
  struct Layout {
    Rect guiRect;
    Vec2 guiCircleVector;
    float guiRadius = 0;
    int guiWidth = 0;
    Rect screenExtent;
    bool leftSideHUD = true;
  } layout;

  struct Bonuses {
    /// The kinds that the level approves, less those that this game has withdrawn.
    std::vector<Bonus::TypeOfBonus> tobList;
    std::vector<Bonus::TypeOfBonus> bonusesQueue;
    int bonusesCollectedThisRound = 0;
    AudioClipPtr bonusJingle;
    Ref<SceneObject> currentSelectedBonus;
    Ref<Bonus> movingBonus;
    std::vector<Ref<SceneObject>> smokeScreenAreaList;
    std::vector<Ref<SceneObject>> bonusList;
  } bonuses;
};

/// Such as "LEVEL_ENDED".
std::string NameOf(GameLogic::GameState state);

}  // namespace wex
