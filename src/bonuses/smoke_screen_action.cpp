/*
 * Marks the object as a smoke screen area in the session from its start until its removal, and
 * begins the fading once Scatter returns true.
 */
#include "bonuses/smoke_screen_action.h"

#include "platform/graphics/camera.h"
#include "session/game_logic.h"

namespace wex {

void SmokeScreenAction::OnStarted() {
  ScatterAction::OnStarted();
  if (const auto session = GameLogic::InScene()) session->SetSmokeScreenArea(Object(), true);
}

void SmokeScreenAction::FrameStep() {
  if (Scatter(smokeScreenObject, smokeScreenSpreadRadius)) {
    StartRoutine(SmokeScreenFading(kFadeSeconds));
  }
}

void SmokeScreenAction::OnRemoved() {
  ScatterAction::OnRemoved();
  if (const auto session = GameLogic::InScene()) session->SetSmokeScreenArea(Object(), false);
}

Rect SmokeScreenAction::GetSmokeScreenRect() const {
  const auto camera = platform::Camera::Main();
  const Vec2 centre = Object().Position().Xy();
  // Twice as far up as sideways: the default radius 4 reaches 4 across and 8 up.
  const Vec2 reach = Vec2{1, 2} * smokeScreenSpreadRadius;
  const Vec2 low = camera->WorldToScreen(centre - reach);
  const Vec2 high = camera->WorldToScreen(centre + reach);
  // Turns y over: on a height of 1080, a high.y of 700 gives a top of 380.
  return {low.x, static_cast<float>(platform::ScreenHeight()) - high.y, high.x - low.x,
          high.y - low.y};
}

}  // namespace wex
