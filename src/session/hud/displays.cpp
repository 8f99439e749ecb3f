/*
 * Starts the HUD and keeps its readouts up to date: the health needle, the scores, the zombie
 * counts, the round sign and the character's own sign. `OnCreated` picks the character, and
 * `OnStarted` finds `gameLogic`, hooks up the sound sliders and switches the game engine on. After
 * that `FrameStep` moves the needle and, while there is a multiplayer client, refreshes the start
 * dialog. The setters write straight to their text objects, except for health, which is only
 * recorded for the needle to follow.
 */
#include "platform/animation/animator.h"
#include "platform/device/numbers.h"
#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "session/initialise_game.h"
#include "session/slider_drag.h"

namespace wex {
namespace {

using Character = CharacterchoiceArrows::CHARACTER_CHOICE;

void Write(Ref<SceneObject> object, std::string text) {
  if (const auto widget = object ? object->Get<platform::Text>() : nullptr) {
    widget->text = std::move(text);
  }
}

// Without a value object the title is left alone too, so a title is not written over a missing
// number.
void WriteScore(Ref<SceneObject> title, std::string_view key, Ref<SceneObject> value, int score) {
  constexpr int kScoreDigits = 6;
  if (!value) return;
  Write(title, Translate(key));
  Write(value, platform::FormatPadded(score, kScoreDigits));
}

Ref<SceneObject> FindByTagOrName(std::string_view name) {
  const auto tagged = platform::FindWithTag(name);
  return tagged ? tagged : WexHelper::GetSceneObject(name);
}

}  // namespace

void HUD::OnCreated() {
  PlayingAsTobin = DontDestroy::Instance->GetPlayAs();
  // `SetPlayerToUse` reads `PlayingAsTobin`, which holds the chosen character whichever of the
  // three it is, so it has to be set first.
  SetPlayerToUse();
  if (start.mpStartDialogCanvas &&
      (UserSettings::gamerHowToPlayMPVisited || DontDestroy::Instance->IsSinglePlayerGame())) {
    start.mpStartDialogCanvas->SetActive(false);
  }
}

void HUD::OnShown() { SetMusicAndSoundLevels(); }

void HUD::OnStarted() {
  const auto builder = platform::Camera::Main()->Object().Get<InitialiseGame>();
  const auto gameEngine = builder ? builder->GameEngine() : nullptr;
  if (gameEngine) gameLogic = gameEngine->Get<GameLogic>();
  if (audio.musicSlider) {
    audio.musicSlider->Get<SliderDrag>()->sliderDragged.Subscribe(this, &HUD::SliderDraggedMusic);
  }
  if (audio.soundFXSlider) {
    audio.soundFXSlider->Get<SliderDrag>()->sliderDragged.Subscribe(this, &HUD::SliderDraggedSound);
  }
  const auto showSwitches = [this] {
    SetAudioMusic();
    SetAudioSoundFX();
  };
  // Run once by hand, since the subscription below reports only later moves of the switches.
  showSwitches();
  SoundManager::Instance->switchMoved.Subscribe(this, showSwitches);
  RefreshLanguage();
  // The engine comes on last, when `gameLogic` is known and the sliders have their handlers.
  if (gameEngine) gameEngine->SetActive(true);
}

void HUD::FrameStep() {
  MoveGauge();
  if (gameLogic && gameLogic->LocalMPPlayer()) ShowRoomState();
}

void HUD::Initialise() {
  // Cheap to call again: the search is made only while `gameLogic` is still empty, as
  // `HudButtonPressed` relies on.
  if (gameLogic) return;
  auto gameEngine = FindByTagOrName("GameEngine(Clone)");
  if (!gameEngine) gameEngine = FindByTagOrName("GameEngine");
  if (gameEngine) gameLogic = gameEngine->Get<GameLogic>();
}

void HUD::EnableHUD(bool enable) {
  hudObject->SetActive(enable);
  // The depth of the sign is chosen from `Enabled()`, so it is worked out again after the switch.
  SetPlayerToUse();
}

void HUD::SetPlayerToUse() {
  const auto use = [this](Ref<SceneObject> sign, Ref<SceneObject> text) {
    // A sign that is missing or has no Animator is passed over, and `hudSignTextToUse` then keeps
    // its former value.
    if (!sign || !sign->Get<platform::Animator>()) return;
    sign->SetZ(Enabled() ? 0 : kHiddenZ);
    hudSignTextToUse = text;
  };
  if (PlayingAsTobin == Character::TOBIN) use(signs.hudTobin, signs.hudTobinSignText);
  if (PlayingAsTobin == Character::TILDA) use(signs.hudTilda, signs.hudTildaSignText);
  if (PlayingAsTobin == Character::MILO) use(platform::Find("Milo hud"), signs.hudMiloSignText);
}

void HUD::SetPlayersHealth(int playersHealth, int maxHudHealth) {
  gauge.playersHealth = playersHealth;
  gauge.maxHudHealth = maxHudHealth;
}

void HUD::MoveGauge() {
  constexpr int kLowHealth = 20;
  constexpr float kHurryWhenLow = 3;
  // A needle that is on its way must also come back when the health returns to where it was.
  if (gauge.playersHealth == gauge.currentHudHealth && gauge.scoreTParam == 0) return;
  // At a health of 20 or less the needle travels three times as fast.
  const float hurry = gauge.playersHealth <= kLowHealth ? kHurryWhenLow : 1;
  gauge.scoreTParam += platform::FrameTime() * scoreSpeed * hurry;
  const float shown =
      platform::Lerp(gauge.currentHudHealth, gauge.playersHealth, gauge.scoreTParam);
  // Full health gives no rotation. With 75 of 100 shown, the needle stands at 0.25 of
  // `MAXIMUM_ROTATION`.
  AdjustHealth(1 - shown / gauge.maxHudHealth, true);
  // `currentHudHealth` stays at the start of the move until the needle arrives, because the
  // interpolation is measured from it on each frame.
  if (shown != gauge.playersHealth) return;
  gauge.currentHudHealth = gauge.playersHealth;
  gauge.scoreTParam = 0;
}

void HUD::AdjustHealth(float healthPercentage, bool reset) {
  // With `reset` the turn is measured from zero, and without it the turn is added to where the
  // needle already stands.
  const float from = reset ? 0 : hUDHealthGauge->LocalRotation();
  hUDHealthGauge->SetLocalRotation(from + healthPercentage * MAXIMUM_ROTATION);
}

void HUD::SetPlayerScore(int score) {
  WriteScore(displays.playersScoreTitle, "Score", displays.playersScore, score);
}

void HUD::SetPlayerHighScore(int score) {
  WriteScore(displays.playersHighScoreTitle, "HighScore", displays.playersHighScore, score);
}

void HUD::SetZombiesLeftSinglePlayer(int zombiesLeft) {
  Write(displays.zombiesLeftSinglePlayer, std::to_string(zombiesLeft));
}

void HUD::SetZombiesLeftMultiplayer(int mine, int theirs) {
  Write(displays.zombiesLeftMultiplayer, "<color=red>" + std::to_string(mine) +
                                             " </color> <color=black>-</color> <color=blue>" +
                                             std::to_string(theirs) + "</color>");
}

void HUD::SetRoundText(int roundNumber) {
  Write(hudSignTextToUse, DontDestroy::Instance->IsSinglePlayerGame()
                              ? "R: <size=30>" + std::to_string(roundNumber) + "</size>"
                              : "MP");
}

void HUD::ScreenshotButtonPressed() {
  if (gameLogic) StartRoutine(gameLogic->TakeScreenshot());
}

void HUD::MoveCursor(int pos) {
  // Indexed by `pos`: 0 and 2 go down and up the x axis, 1 and 3 go up and down the y axis. Other
  // values are logged and then ignored.
  constexpr Vec2 kWays[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  platform::Log("HUD::MoveCursos, pos: " + std::to_string(pos));
  if (gameLogic && pos >= 0 && pos < std::ssize(kWays)) {
    gameLogic->MoveJoystick(kWays[pos] * joystickMoveAmount);
  }
}

}  // namespace wex
