/*
 * Takes a game from its last moment to the next scene. GameOver fixes the final state and the
 * player's record; after that GuiPass sets the ending up once and then darkens the screen a step
 * per call until it is time to leave. A single-player game loads the results at once, while a
 * match goes through ClearNetworking, which waits for the opponent's last record and closes the
 * line before the scene loads in the background. The steps share the `ending` flags: fadeOut
 * selects the fade, leaving lets the departure happen once, and asyncLoad keeps ClearNetworking
 * from starting a second load.
 */
#include <algorithm>

#include "bonuses/bonus_creator.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/strings.h"
#include "platform/ui/gui.h"
#include "platform/ui/widgets.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/final_score.h"
#include "session/game_logic.h"

namespace wex {
namespace {

using enum GameLogic::GameState;

// The longest time changes in memory only after its own save has succeeded, and a tie leaves it
// alone: with a longest of 300, another game of 300 seconds adds to the total but writes no new
// longest. The result ends up in PlayTimeStored.
bool AddPlayTime(int seconds, int& total, const char* totalKey, int& longest,
                 const char* longestKey) {
  // Both or neither: a longest game beyond the total time would be a lie.
  return UserSettings::SaveTogether([&] {
    UserSettings::AddToCount(seconds, total, totalKey);
    if (seconds > longest && UserSettings::SaveGamerIntValue(seconds, longestKey))
      longest = seconds;
  });
}

std::string TextOf(const GameInfoPtr& record) { return record ? record->ToString() : ""; }

}  // namespace

// The states that GameOver sets are not among those accepted here, so a second call for the same
// game is turned away and the first result stands. A single-player game cannot end while it is
// paused or counting down.
bool GameLogic::CanEnd() const {
  if (ending.leaving) return false;
  if (currentGameState == PLAYING || currentGameState == LEVEL_ENDED) return true;
  // The other device does not wait for a dialog or a countdown.
  return !singlePlayerGame &&
         (currentGameState == MENU || currentGameState == PAUSED || currentGameState == COUNTING);
}

void GameLogic::GameOver(Ref<SceneObject> endedBy, GameState newGameState) {
  if (!CanEnd()) return;
  // Only a match gets here with a dialog open, because CanEnd refuses a paused single-player game.
  // The state has to be read before it is overwritten further down.
  if (currentGameState == MENU || currentGameState == PAUSED) CloseDialogs();
  EnableOrDisableWaveAnimation(false);
  previousGameState = currentGameState;
  player->StopSounds();
  BonusCreator::Instance->MakeBonuses(false);
  levelManager->GameOver();
  HideJoystick();
  for (const char* tag : {"Dust", "Dirt"}) {
    for (const auto& object : platform::FindAllWithTag(tag)) object->SetActive(false);
  }

  if (newGameState == WON || newGameState == PLAYER_DROPPED_OUT) {
    currentGameState = newGameState;
    if (newGameState == WON) SendStatusChangedMessage();
    // Whose own line went does not know that it has won.
    if (!link.ownLost) SoundManager::Instance->PlayWinner();
  } else {
    // For a loss the newGameState passed in is ignored and the cause is worked out here. Destroyed
    // properties come before a dead player: PropertyDestroyed passes the player's object, yet with
    // activeProperties at 0 the result is still the properties' one. A null endedBy cannot count
    // as the player's death.
    const bool playerDied = endedBy && endedBy->Get<Player>() == player;
    currentGameState = activeProperties <= 0 ? LOST_ALL_PROPERTIES_DESTROYED
                       : playerDied          ? LOST_PLAYER_DEAD
                                             : LOST_ALL_MY_ZOMBIES_DEAD;
    SoundManager::Instance->PlayLoser();
    // The short wait puts this message after the final record has been stored below, so that
    // SendStatusAs repeats that record instead of one taken in the middle of the ending.
    if (!singlePlayerGame) StartRoutine(SendScoreUpdate(0.1f));
  }

  // Taken only once the final state is set. StoreRecords does not replace it later, since it fills
  // empty slots only.
  thisPlayerGameInfo = GetGameInfo();
  DontDestroy::Instance->CurrentPlayersInfo = thisPlayerGameInfo;
  RecordPlayTime();
  if (!singlePlayerGame) UpdatePauseUI();
}

void GameLogic::RecordPlayTime() const {
  // A gameStarted of 0 means that play never began; without the test the whole reading of the
  // clock would be booked as play time. Saturate keeps the result within an int.
  const int seconds =
      gameStarted == 0 ? 0 : Saturate((platform::Now() - gameStarted) / platform::kTicksPerSecond);
  // The results say so when it cannot be kept.
  DontDestroy::Instance->PlayTimeStored =
      singlePlayerGame ? AddPlayTime(seconds, UserSettings::gamerSinglePlayerTotalTimePlayed,
                                     UserSettings::gamerSinglePlayerTotalTimePlayedConst,
                                     UserSettings::gamerSinglePlayerLongestGamePlayed,
                                     UserSettings::gamerSinglePlayerLongestGamePlayedConst)
                       : AddPlayTime(seconds, UserSettings::gamerMultiPlayerTotalTimePlayed,
                                     UserSettings::gamerMultiPlayerTotalTimePlayedConst,
                                     UserSettings::gamerMultiPlayerLongestGamePlayed,
                                     UserSettings::gamerMultiPlayerLongestGamePlayedConst);
}

void GameLogic::GuiPass() {
  // The fade has to be asked for first. The state stays over while the screen darkens, so testing
  // the state first would begin the ending anew on each pass and never reach Fade.
  if (ending.fadeOut) {
    Fade();
  } else if (IsOver(currentGameState)) {
    BeginEnding();
  } else if (currentGameState == CONNECTION_ERROR) {
    OfferMainMenu();
  } else {
    PushHudValues();
  }
}

void GameLogic::BeginEnding() {
  UpdatePauseUI();
  ending.fadeOut = true;
  // A game that ended as PLAYER_DROPPED_OUT stays visible: nothing is hidden, the fade stops
  // halfway, and LoadMainMenuAsync hands a picture of it to the results.
  ending.keepsTheMap = currentGameState == PLAYER_DROPPED_OUT;
  // Whatever an earlier game left for the results is not this one's.
  FinalScore::HandOverGameView(nullptr);
  if (!ending.keepsTheMap) HideTheMap();

  if (!singlePlayerGame && currentGameState != WON) {
    WexHelper::AddDebug("gl:og, multiplayer, DontDestroy.Instance.OppositionPlayersInfo:  " +
                        TextOf(DontDestroy::Instance->OppositionPlayersInfo) +
                        ", oppositionGameInfo: " + TextOf(oppositionGameInfo));
  }
  StoreRecords();
}

void GameLogic::HideTheMap() {
  player->Object().SetActive(false);
  WexHelper::ShowOrHideProperty(false);
  WexHelper::ShowOrHideVeg(false);
  WexHelper::ShowOrHideBonuses(false);
  WexHelper::ShowOrHideRisingText(false);
  WexHelper::ShowOrHideHudElements(false);
  for (const auto& bonus : bonuses.bonusList) {
    if (bonus) bonus->SetActive(false);
  }
}

// Fills only the slots that are still empty, so the call in each fade pass changes nothing that is
// already there, but does pick up an opponent's record that arrives late.
void GameLogic::StoreRecords() const {
  DontDestroy& store = *DontDestroy::Instance;
  if (!store.CurrentPlayersInfo) store.CurrentPlayersInfo = thisPlayerGameInfo;
  if (!singlePlayerGame && !store.OppositionPlayersInfo) {
    store.OppositionPlayersInfo = oppositionGameInfo;
  }
}

void GameLogic::Fade() {
  constexpr float kNearlyBlack = 0.9f;
  // Dark enough to say that the game is over, and light enough to see what it was.
  constexpr float kDimmed = 0.5f;
  StoreRecords();
  const float darkest = ending.keepsTheMap ? kDimmed : 1;
  // The step that reaches the darkest value does not leave yet. The departure waits for the next
  // pass, so the final darkness is drawn at least once before the scene changes.
  if (ending.alpha < darkest) {
    if (!ending.keepsTheMap) MoveHudOutOfView();
    const float before = ending.alpha;
    // fadeDir must be negative for the screen to darken: with -1, a fadeSpeed of 0.5 and a frame
    // of 0.02 seconds, alpha rises by 0.01. The minimum makes it land exactly on the darkest
    // value, which ends this branch.
    ending.alpha =
        std::min(darkest, platform::Clamp01(before - fadeDir * fadeSpeed * platform::FrameTime()));
    // Holds only for the pass that crosses 0.9, so the background is replaced once. A dimmed
    // ending stops at 0.5 and never gets there.
    if (before <= kNearlyBlack && ending.alpha > kNearlyBlack) BlackOutBackground();
  } else if (!ending.leaving) {
    SoundManager::Instance->KillAllSounds();
    ending.leaving = true;
    if (singlePlayerGame) {
      platform::LoadScene("Levels/Final Scene");
    } else {
      EndNetworking();
    }
  }
  // Still drawn after leaving is set, or the picture would brighten again while the next scene is
  // loading.
  platform::gui::SetColor(Color{}.WithAlpha(ending.alpha));
  platform::gui::DrawTexture(platform::WholeScreen(), pictures.fadeTexture);
}

void GameLogic::BlackOutBackground() {
  if (const auto background = platform::Find("Background")) {
    background->Get<platform::SpriteRenderer>()->sprite =
        platform::WholeSprite(pictures.fadeTexture, {0, 0});
  }
  if (objects.waves) objects.waves->SetActive(false);
}

// The button is drawn and asked for a press in the same call, so this must run on each GUI pass
// for as long as the connection error lasts.
void GameLogic::OfferMainMenu() {
  const int width = pictures.mainMenuTexture->Width();
  const int height = pictures.mainMenuTexture->Height();
  const int left = platform::ScreenWidth() / 2 - width / 2;
  const int top = platform::ScreenHeight() - height / 2;
  const Rect area{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                  static_cast<float>(height)};
  if (!platform::gui::Button(area, pictures.mainMenuTexture)) return;
  WexHelper::ClickAndVibrate();
  platform::LoadScene("Levels/MainMenu");
}

// The level is taken by value because the routine goes on after its caller has returned; a
// reference to the caller's temporary string would dangle after the first wait.
platform::Routine GameLogic::ClearNetworking(float delay, std::string level) {
  co_await platform::Seconds{delay};
  // Both results are to show both games as they ended, and on a slow line that takes a while:
  // as long as the line may stay silent before it counts as gone.
  const platform::Ticks patience = platform::Ticks{platform::Config().network.timeoutMilliseconds} *
                                   platform::kTicksPerMillisecond;
  // The condition is checked anew each frame, so the wait ends as soon as the record is in, the
  // other player has left the room or the time is up. A single-player game does not wait at all.
  for (const platform::Ticks until = platform::Now() + patience;
       OpponentsLastRecordDue() && platform::Now() < until;) {
    co_await platform::NextFrame{};
  }
  if (!singlePlayerGame) {
    StoreRecords();
    // Replaces what StoreRecords may have kept from earlier in the fade, so the results get the
    // newest record. The line is closed only after that.
    DontDestroy::Instance->OppositionPlayersInfo = oppositionGameInfo;
    LeaveRoom();
  }
  if (!platform::IsBlank(level) && !ending.asyncLoad) StartRoutine(LoadMainMenuAsync(level));
}

platform::Routine GameLogic::LoadMainMenuAsync(std::string scene) {
  const auto load = ending.asyncLoad = platform::LoadSceneInBackground(scene);
  // Activation is held back so that the old scene stays on screen until the sounds are off and the
  // picture is taken; it is allowed again as the very last step.
  load->allowActivation = false;
  while (!load->Ready()) co_await platform::NextFrame{};
  SoundManager::Instance->KillAllSounds();
  // The scene stands still by now, so this is what the last frame shows.
  if (ending.keepsTheMap && scene == "Levels/Final Scene") {
    FinalScore::HandOverGameView(platform::CaptureScreen());
  }
  load->allowActivation = true;
}

void GameLogic::FinalScoreButtonClicked() {
  if (!ending.resultsPresses.Accept() || !objects.finalScoreButton) return;
  WexHelper::ClickAndVibrate();

  // The button's picture serves as its state. A press while it shows the skip picture only puts
  // the main menu picture there; with another picture, or none, the press leaves for the main
  // menu.
  const auto picture = objects.finalScoreButton->Get<platform::PictureRenderer>();
  if (picture && picture->sprite && picture->sprite->Name() == "skip button big") {
    picture->sprite = platform::WholeSprite(pictures.mainMenuTexture);
    return;
  }
  if (localMPPlayer) {
    WexHelper::AddDebug(
        "GameLogic::FinalScoreButtonClicked, should we be leaving at this point????");
  }
  platform::LoadScene("Levels/MainMenu");
}

// Neither this nor quitting the app passes through the ending, so both leave the room themselves.
// LeaveRoom may therefore run again for a game that has already left.
void GameLogic::OnRemoved() { LeaveRoom(); }

void GameLogic::OnAppQuit() { LeaveRoom(); }

}  // namespace wex
