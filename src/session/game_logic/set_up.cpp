/*
 * Prepares a session in two stages. OnCreated makes it known to the services, finds the scene's
 * objects and hides the buildings; OnStarted then sets up dialogs, HUD, player, flock and perks,
 * relying on the objects found before. A single-player game goes straight to StartMPGame, while a
 * two-player game creates a room client and waits in WAITING_FOR_OTHER_PLAYER with its HUD hidden
 * once the local player connects.
 */
#include "bonuses/bonus_creator.h"
#include "multiplayer/room_match_client.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/veg.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"

namespace wex {
namespace {

using platform::Find;
using Character = CharacterchoiceArrows::CHARACTER_CHOICE;

// These must match the names in the scene; GetResultObjects passes over any that it does not find.
constexpr const char* kResultObjects[] = {
    "FinalResultsImage",
    "RoundText",
    "OtherRoundText",
    "TauntText",
    "FinalScoreText",
    "RemovedText",
    "RemainingText",
    "BuildingsText",
    "BonusesText",
    "HealthText",
    "FinalResultsButton",
    "FinalScoreResultText",
    "RemovedResultText",
    "RemainingResultText",
    "BuildingsResultText",
    "BonusesResultText",
    "HealthResultText",
    "FinalScoreResultOtherScoreText",
    "RemovedResultOtherScoreText",
    "RemainingResultOtherScoreText",
    "BuildingsResultOtherScoreText",
    "BonusesResultOtherScoreText",
    "HealthResultOtherScoreText",
};

void FindIfMissing(Ref<SceneObject>& object, std::string_view name) {
  // An object that is already set takes precedence over the search by name.
  if (!object) object = Find(name);
}

/// When it is switched off, it is looked for below `parent` and switched on.
Ref<SceneObject> FindAndSwitchOn(std::string_view name, Ref<SceneObject> parent) {
  Ref<SceneObject> object = Find(name);
  if (!object && parent) object = parent->FindDescendant(name);
  if (object) object->SetActive(true);
  return object;
}

void ShowHudCanvas() {
  if (const auto canvas = DontDestroy::Instance->CurrentHudCanvas) canvas->SetActive(true);
}

// Whole numbers only, with the fraction cut off: 5 percent of 125 is 625 / 100, which gives 6.
int Percent(int percent, int of) { return of * percent / 100; }

}  // namespace

GameLogic::GameLogic() = default;
GameLogic::~GameLogic() = default;

void GameLogic::OnCreated() {
  // Must come first, because AwakeConfigure already branches on it.
  singlePlayerGame = DontDestroy::Instance->IsSinglePlayerGame();
  gameScriptName = WexHelper::GetRandomName(false);
  AwakeConfigure();
  // Also fills propertiesList, through which OnStarted or StartMatch shows the buildings again.
  ShowProperty(false);
  if (singlePlayerGame) {
    StartMPGame();
  } else {
    CreateRoomClient();
    currentGameState = GameState::WAITING_FOR_OTHER_PLAYER;
  }
}

void GameLogic::AwakeConfigure() {
  ending.resultsPresses.Restart();
  // This and the next two assignments point the services at this session, in place of any earlier
  // one.
  DontDestroy::Instance->CurrentGameLogic = this;
  BonusCreator::Instance->GameController = this;
  WexHelper::GamesLogic = this;
  DrawGhostInterval();
  if (!singlePlayerGame) ShowHudCanvas();
  FindSceneObjects();
  GetResultObjects();

  WexHelper::DebugPanel = Find("DebugPanel");
  if (WexHelper::DebugPanel) WexHelper::DebugPanel->SetActive(false);
}

void GameLogic::FindSceneObjects() {
  FindIfMissing(objects.uiOverlay, "UIOverlay");
  FindHudObjects();
  // The HUD component is taken from the main camera's object, not from the HUD objects found
  // above.
  if (!hudScript) hudScript = platform::Camera::Main()->Object().Get<HUD>();
  objects.waves = Find("Waves");
  objects.waveUI = platform::FindWithTag("WaveUI");
  objects.waveAnimator = objects.waveUI->Get<platform::Animator>();
  objects.waveCountdownText =
      FindAndSwitchOn("WaveCountdownText", objects.waveUI)->Get<platform::Text>();
}

void GameLogic::FindHudObjects() {
  FindIfMissing(objects.hudSceneObject, "HUDObject");
  FindIfMissing(objects.hudBackground, "HUDBackground");
  FindIfMissing(objects.playerScoreSceneObject, "PlayerScoreSceneObject");
  FindIfMissing(objects.playerHighScoreSceneObject, "PlayerHighScoreSceneObject");
  FindIfMissing(objects.zombiesLeftSinglePlayerSceneObject, "ZombiesLeftSinglePlayer");
  FindIfMissing(objects.zombiesLeftMultiplayerSceneObject, "ZombiesLeftMultiplayer");
}

void GameLogic::GetResultObjects() {
  objects.finalScoreButton = Find("FinalResultsButton");
  // Without the results image the rest of the results are not looked for, and nothing is hidden.
  if (!Find("FinalResultsImage")) return;
  // All are found first, because some are the children of others.
  std::vector<Ref<SceneObject>> results;
  for (const char* name : kResultObjects) results.push_back(Find(name));
  for (const auto& object : results) {
    if (object) object->SetActive(false);
  }
}

void GameLogic::OnStarted() {
  if (localMPPlayer) {
    localMPPlayer->CallConnect();
    // The HUD stays hidden, like the buildings, until StartMatch shows both.
    ShowOrHideHUD(false);
  } else {
    ShowProperty(true);
  }
  StartConfigure();
}

void GameLogic::StartConfigure() {
  GetApprovedBonusList();
  if (singlePlayerGame) {
    objects.zombiesLeftMultiplayerSceneObject->SetActive(false);
    // A game for one never shows how a game for two begins.
    if (mpDialog) mpDialog->SetPlannedWhileOff(false);
  } else {
    objects.zombiesLeftSinglePlayerSceneObject->SetActive(false);
    ShowHudCanvas();
  }
  FindIfMissing(objects.pauseDialog, "PauseDialog");
  FindIfMissing(objects.areYouSureDialog, "AreYouSureDialog");
  ShowPauseDialog(false, false);
  ShowAreYouSureDialog(false);
  LayOutHud();
  bonuses.bonusJingle = platform::LoadAudioClip("Sounds/FX/one_ring_from_sleigh_bell");
  if (zombie) zombie->SetActive(false);

  layout.leftSideHUD = UserSettings::hudOnTheLeft == 1;
  layout.guiWidth = DontDestroy::guiWidth;
  layout.screenExtent = DontDestroy::Instance->GetScreenExtent(true);
  MeasureHud();
  // Needed before ApplyPerk, which changes the player's health and speed.
  player = platform::FindOfType<Player>();
  // Keeps only the milliseconds within the current second, so the seed lies between 0 and 999: a
  // time ending in 12.345 seconds gives 345.
  platform::SeedRandom(platform::Now() % platform::kTicksPerSecond /
                       platform::kTicksPerMillisecond);

  objects.virtualJoystickContainer = FindAndSwitchOn("VirtualJoystickContainer", objects.uiOverlay);
  ShowJoystick();

  globalFlock = GlobalFlock::Instance;
  const std::string& name = Object().Name();
  // In a two-player game, only an object with exactly one of these names sets up the flock and the
  // level manager here.
  if (singlePlayerGame || name == "GameEngine" || name == "GameEngine(Clone)") {
    // A two-player game starts with its countdown, not with the wait for a rival.
    if (singlePlayerGame) gameStarted = platform::Now();
    InitialiseFlockAndLevelManager();
  }
  // Comes before the bonus buttons are set, because Tobin's perk adds one: 3 bonuses become 4
  // buttons.
  ApplyPerk();
  if (amountOfBonuses >= 1) hudScript->SetMaxAmountOfBonusButtons(amountOfBonuses);
  TakeStockOfVillage();
}

void GameLogic::InitialiseFlockAndLevelManager() {
  if (globalFlock) globalFlock->SetGameLogic(this);
  levelManager.emplace(globalFlock, UserSettings::highestScore, maxZombiesOnScreen);
}

Ref<GlobalFlock> GameLogic::enableGlobalFlock() {
  if (globalFlock) globalFlock->SetEnabled(true);
  return globalFlock;
}

void GameLogic::ApplyPerk() {
  constexpr int kExtraHealthPercent = 25;
  constexpr int kSpeedFromHealthPercent = 5;
  playingAsTobin = DontDestroy::Instance->GetPlayAs();
  if (playingAsTobin == Character::TOBIN) {
    ++amountOfBonuses;
  } else if (playingAsTobin == Character::TILDA) {
    pictures.hudTexture = pictures.tildaHudTexture;
    // The order matters, as the speed is worked out from the raised health. From a health of 100,
    // Tilda gets 125 as both health and maximum, and 6 more speed; Milo's health stays at 100,
    // which gives him 5.
    player->health += Percent(kExtraHealthPercent, player->health);
    player->maxHealth = player->health;
    player->speed += Percent(kSpeedFromHealthPercent, player->health);
  } else if (playingAsTobin == Character::MILO) {
    pictures.hudTexture = pictures.miloHudTexture;
    player->speed += Percent(kSpeedFromHealthPercent, player->health);
  }
}

void GameLogic::TakeStockOfVillage() {
  veggiesList = platform::FindAllOfType<Veg>();
  // Usually filled by ShowProperty already; the search is for when that found no buildings.
  if (propertiesList.empty()) propertiesList = platform::FindAllOfType<Property>();
  activeProperties = static_cast<int>(propertiesList.size());
}

}  // namespace wex
