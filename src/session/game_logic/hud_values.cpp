/*
 * Places the HUD, feeds it the current numbers and tells whether a point on the screen lies under
 * it. LayOutHud sets the objects' positions, while MeasureHud turns the HUD's size into the strip
 * and circle in `layout` that UnderGUI tests, so it has to run before UnderGUI can answer.
 * PushHudValues is called from the GUI pass and depends on the game state. Parts are mostly hidden
 * by moving them to kHiddenZ and shown again at z 0, which leaves their place on the screen alone.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "platform/ui/gui.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"

namespace wex {
namespace {

using enum GameLogic::GameState;
using platform::Camera;

// Texels of the HUD's picture.
constexpr float kStripLeft = 123;
// Distance of the circle's centre from the picture's upper right corner, to the left and down.
// MeasureHud scales it from texels to pixels.
constexpr Vec2 kCircleFromUpperRight{80, 91};
constexpr float kCircleRadius = 178;

/// From one corner of what the object draws to the other, in pixels.
Vec2 SizeOnScreen(const SceneObject& object) {
  const Rect bounds = object.Get<platform::Renderer>()->Bounds();
  return Camera::Main()->WorldToScreen(bounds.Max()) - Camera::Main()->WorldToScreen(bounds.Min());
}

}  // namespace

void GameLogic::LayOutHud() {
  const auto corners = WexHelper::GetLowerLeftAndUpperRight();
  const auto hud = objects.hudSceneObject;
  const auto score = objects.playerScoreSceneObject;
  const auto highScore = objects.playerHighScoreSceneObject;
  hud->SetPosition(WexHelper::CalculateHudPosition(hud, corners).Xy());
  score->SetPosition(WexHelper::CalculateScorePosition(score, corners));
  highScore->SetPosition(WexHelper::CalculateHighScorePosition(highScore, corners, hud));
  highScore->SetActive(false);
  // Both counters get the same spot, since only one of them is seen at a time; ShowOrHideHUD picks
  // it by its z.
  const Vec3 counter =
      WexHelper::CalculateZombiesLeftPosition(objects.zombiesLeftSinglePlayerSceneObject, corners);
  objects.zombiesLeftSinglePlayerSceneObject->SetPosition(counter);
  objects.zombiesLeftMultiplayerSceneObject->SetPosition(counter);
  hud->SetActive(true);
}

void GameLogic::MeasureHud() {
  const Vec2 screen = platform::ScreenSize();
  const float texels = pictures.hudTexture->Width();
  float width = WexHelper::GetScreenWidthHeight(objects.hudSceneObject).x;
  // The strip is the part of the picture to the right of its first 123 texels. A picture of 512
  // texels drawn 256 pixels wide gives 256 / 512 * 389 = 194.5 pixels.
  const float stripWidth = width / texels * (texels - kStripLeft);
  float topBarHeight = 0;
  if (DontDestroy::Instance->BordersVisible) {
    width = truncf(SizeOnScreen(*objects.hudSceneObject).x);
    if (const auto bar = platform::Find("InGameBarTop")) topBarHeight = SizeOnScreen(*bar).y;
  }
  const float scale = width / texels;
  // In the same example on a screen 1000 pixels wide, without borders, the strip starts at 1000 -
  // 256 + 61.5 = 805.5 and so ends at the right edge. It covers the full height.
  layout.guiRect = {screen.x - truncf(width) + kStripLeft * scale, 0, stripWidth, screen.y};
  layout.guiCircleVector = screen + (Vec2{0, topBarHeight} - kCircleFromUpperRight) * scale;
  layout.guiRadius = kCircleRadius * scale;
}

bool GameLogic::UnderGUI(Vec2 screenPoint, bool /*includeButtons*/, bool adjustForBonus,
                         bool includeDebug) const {
  constexpr float kBonusMargin = 20;
  Rect strip = layout.guiRect;
  if (adjustForBonus) {
    // Shifting the left edge and widening by the same amount leaves the right edge where it was.
    // Only the strip grows; the circle keeps its radius.
    strip.x -= kBonusMargin;
    strip.width += kBonusMargin;
  }
  const bool insideRect = strip.Contains(screenPoint);
  const bool insideCircle = Distance(layout.guiCircleVector, screenPoint) < layout.guiRadius;
  if (includeDebug) {
    WexHelper::AddDebug("gl::ug, insideRect: " + platform::BoolText(insideRect) +
                        ", insideCircle: " + platform::BoolText(insideCircle));
  }
  return insideRect || insideCircle;
}

// HEALTH and BONUS share one point, which lies half the picture's width in from the upper right
// corner on both axes. The other positions yield a default vector.
Vec3 GameLogic::GetPositionInHUD(HUDPosition hudPosition) const {
  if (hudPosition != HUDPosition::HEALTH && hudPosition != HUDPosition::BONUS) return {};
  const float inset = truncf(static_cast<float>(pictures.hudTexture->Width()) / 2);
  return Camera::Main()->ScreenToWorld(platform::ScreenSize() - Vec2{inset, inset});
}

void GameLogic::PushHudValues() {
  if (currentGameState == WAITING_FOR_OTHER_PLAYER) return MoveHudOutOfView();
  // In the other states, such as a pause, the HUD keeps the numbers it was last given.
  if (currentGameState != COUNTING && currentGameState != PLAYING &&
      currentGameState != LEVEL_ENDED) {
    return;
  }
  hudScript->SetPlayersHealth(player->GetHealth(), player->MaxHealth());
  hudScript->SetPlayerScore(levelManager->GetTotalScore());
  hudScript->SetPlayerHighScore(levelManager->GetCurrentHighScore());
  // During the countdown the flock is not counted yet, so myZombiesLeft keeps the number that
  // SetAmountOfZombies gave it.
  if (currentGameState == COUNTING) return;
  tally.myZombiesLeft = globalFlock->GetZombiesLeft(GlobalFlock::kLivesAndGhosts);
  if (singlePlayerGame) {
    hudScript->SetZombiesLeftSinglePlayer(tally.myZombiesLeft);
  } else {
    hudScript->SetZombiesLeftMultiplayer(tally.myZombiesLeft, OpponentZombiesLeft);
  }
}

void GameLogic::MoveHudOutOfView() {
  objects.hudSceneObject->SetZ(kHiddenZ);
  objects.zombiesLeftSinglePlayerSceneObject->SetZ(kHiddenZ);
  objects.zombiesLeftMultiplayerSceneObject->SetZ(kHiddenZ);
  objects.playerScoreSceneObject->SetZ(kHiddenZ);
}

void GameLogic::ShowOrHideHUD(bool show) {
  // Must come first, because the lines below use the objects that it looks up.
  FindHudObjects();
  if (show) {
    if (objects.hudBackground) objects.hudBackground->SetZ(0);
    objects.hudSceneObject->SetZ(0);
    objects.zombiesLeftSinglePlayerSceneObject->SetZ(singlePlayerGame ? 0 : kHiddenZ);
    objects.zombiesLeftMultiplayerSceneObject->SetZ(singlePlayerGame ? kHiddenZ : 0);
    objects.playerScoreSceneObject->SetZ(0);
  } else {
    MoveHudOutOfView();
  }
  objects.zombiesLeftMultiplayerSceneObject->SetActive(show);
  if (!singlePlayerGame) {
    // In a match the start dialog and its background are on view exactly when the HUD is not. The
    // single-player counter is switched along with them, but its z keeps it out of sight.
    for (const auto& other : {objects.zombiesLeftSinglePlayerSceneObject, mpDialog, mpBackground}) {
      if (other) other->SetActive(!show);
    }
  }
  if (objects.uiOverlay) objects.uiOverlay->SetActive(show);
  hudScript->Initialise();
}

void GameLogic::AddLabel(const std::string& text, Rect positionRect,
                         const platform::gui::Style& guiStyle) {
  platform::gui::Label(positionRect, text, guiStyle);
}

}  // namespace wex
