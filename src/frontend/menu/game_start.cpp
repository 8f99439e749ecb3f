/*
 * Carries the chosen character into the game scene. HandOver passes the choice to DontDestroy and
 * the profile; startGame then leads to the progress map or straight into the two-player load, and
 * StartSPGame starts the load for one level. Both of these loads run through LoadGameScene, which
 * loads in the background and holds the scene back through the shared `async` until the flock is
 * awake, after which DelayActivation releases it. startMultiplayerGame and AsynchronousLoad do
 * without `async` and load the scene directly.
 */
#include "frontend/presstoplay.h"
#include "platform/device/device.h"
#include "platform/device/numbers.h"
#include "platform/scene/scene.h"
#include "playfield/global_flock.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

constexpr char kGameScene[] = "Levels/Game Scene";
// With one request per wait of 0.25 seconds, this asks for about twelve zombies a second.
constexpr int kZombiesPerWait = 3;
constexpr float kWaitSeconds = 0.25f;
constexpr float kActivationDelay = 0.16f;
constexpr char kTimeFormat[] = "%F %T";

}  // namespace

void presstoplay::HandOver(Character character, bool singlePlayer) {
  // Without a DontDestroy instance the choice still reaches the profile below.
  if (DontDestroy::Instance) {
    DontDestroy::Instance->SetPlayAs(character);
    DontDestroy::Instance->SetSinglePlayerGame(singlePlayer);
  }
  // The game goes on with the choice even when the profile cannot keep it.
  UserSettings::SaveTogether([character] {
    UserSettings::playAsTobin = character;
    UserSettings::SaveUserPreferences();
  });
}

// Marks one character as chosen and clears the mark of the others. For TILDA that is true for
// TILDA, then false for TOBIN and MILO.
void presstoplay::initiliseDefaultPlayer(Character character, bool singlePlayer) {
  HandOver(character, singlePlayer);
  chosenPlayer(true, character);
  // UNKNOWN has been handed over and marked by now, but it clears nobody, so earlier marks stay.
  if (character == Character::UNKNOWN) return;
  for (Character other : {Character::TOBIN, Character::TILDA, Character::MILO}) {
    if (other != character) chosenPlayer(false, other);
  }
}

// The character comes from the carousel as it stands at the click; the argument plays no part.
void presstoplay::startSinglePlayerGame(int /*unused*/) {
  WexHelper::ClickAndVibrate();
  const auto carousel = platform::Find("CharacterChoice")->Get<CharacterchoiceArrows>();
  initiliseDefaultPlayer(carousel->PlayersCharacterChoice, singlePlayerGame);
}

void presstoplay::startSinglePlayerGameAsTobin() { startSinglePlayerGame(0); }

void presstoplay::startSinglePlayerGameAsTilda() { startSinglePlayerGame(0); }

void presstoplay::startGame() {
  const bool halloween = UserSettings::gamerSkin == UserSettings::SKINS::HALLOWEEN_ALL;
  SoundManager::Instance->RandomiseMusic(halloween ? loading.inGameHalloweenMusic
                                                   : loading.inGameMusic);
  if (singlePlayerGame) {
    Progressmap();
  } else {
    StartRoutine(startMultiPlayeGame());
  }
}

void presstoplay::StartSPGame(int level) {
  // Levels are numbered from one here and from zero in DontDestroy: level 1 is kept as 0.
  DontDestroy::Instance->CurrentGameLevel = level - 1;
  showProgressText = false;
  StartRoutine(startSinglePlayeGame());
}

platform::Routine presstoplay::startSinglePlayeGame() { return LoadGameScene(false); }

platform::Routine presstoplay::startMultiPlayeGame() { return LoadGameScene(true); }

platform::Routine presstoplay::LoadGameScene(bool twoPlayers) {
  // A set `async` means that a load has already begun, so a second press ends here, before it can
  // click, move screens or start another load.
  if (async) co_return;
  const auto report = [twoPlayers](const std::string& line) {
    if (twoPlayers) WexHelper::AddDebug("ptp::smpg, " + line);
  };
  const Ref<GlobalFlock> flock = GlobalFlock::Instance;

  WexHelper::ClickAndVibrate();
  report("there are already: " + std::to_string(flock->AmountOfEnabledFlock()) +
         " enabled Zombies");
  const platform::Ticks start = platform::Now();
  report(std::string("about to load the scene: ") + kGameScene +
         ", at: " + platform::FormatLocalTime(kTimeFormat));

  // The overlay is optional. Without it the current screen simply stays up during the load.
  if (loading.levelLoadingZombie) {
    if (twoPlayers) {
      ShowOrHideCharacterChoiceScreen(false);
    } else {
      ShowOrHideProgressionMapDetails(false);
    }
    loading.levelLoadingZombie->SetPosition(ScreenCentre()).SetActive(true);
  }
  if (!twoPlayers) loading.loadingStart = start;
  async = platform::LoadSceneInBackground(kGameScene);
  // Has to be cleared before the first wait below, or the scene could take over as soon as it is
  // loaded, with the flock still asleep.
  async->allowActivation = false;
  report("$$$$$, STARTED, async.progress: " + platform::FormatFloat(async->progress) +
         ", async.allowSceneActivation: False");

  co_await platform::NextFrame{};
  // Both conditions must hold, in whichever order they come true. Once the flock is enabled no
  // more zombies are woken, and the loop just looks at the load every quarter of a second. Ready
  // has to turn true while activation is still held back, or the wait would go on.
  while (!async->Ready() || !flock->FlockEnabled()) {
    if (!flock->FlockEnabled()) flock->AwakenSomeFlock(kZombiesPerWait);
    co_await platform::Seconds{kWaitSeconds};
  }

  const platform::Ticks end = platform::Now();
  report("About to allow scene activation at: " + platform::FormatLocalTime(kTimeFormat));
  report("total time taken: " + std::to_string((end - start) / platform::kTicksPerMillisecond) +
         " ms");
  // The release runs as a routine of its own, so this one ends before the scene is activated.
  StartRoutine(DelayActivation(kActivationDelay));
}

platform::Routine presstoplay::DelayActivation(float seconds) {
  co_await platform::Seconds{seconds};
  async->allowActivation = true;
}

void presstoplay::startMultiplayerGame(Character character) {
  singlePlayerGame = false;
  HandOver(character, false);
  chosenPlayer(true, character);
  // Unmarks one rival: TILDA when TOBIN was chosen, otherwise TOBIN. MILO's mark is not touched.
  chosenPlayer(false, character == Character::TOBIN ? Character::TILDA : Character::TOBIN);
  WexHelper::ClickAndVibrate();
  platform::LoadScene(kGameScene);
}

void presstoplay::startMultiplayerGameAsTobin() { startMultiplayerGame(Character::TOBIN); }

void presstoplay::startMultiplayerGameAsTilda() { startMultiplayerGame(Character::TILDA); }

void presstoplay::PlayNetworkedGame() { startMultiplayerGame(Character::TILDA); }

// Releases a held scene at once, without waiting for the flock. It does nothing when no load has
// begun.
void presstoplay::SceneLoad() {
  WexHelper::AddDebug("ptp::sl");
  if (async) async->allowActivation = true;
}

// Ignores the name it is given and loads the game scene one frame later, without the hold that
// LoadGameScene applies.
platform::Routine presstoplay::AsynchronousLoad(std::string /*sceneName*/) {
  co_await platform::NextFrame{};
  platform::LoadScene(kGameScene);
}

}  // namespace wex
