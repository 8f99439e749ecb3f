/*
 * Draws the reticle of an aimed bonus and tells whether a position lies within it. Width, picture
 * and opacity can be changed while it is shown, and InsideRange measures by the same width that
 * scales the picture. It removes itself once its clip has finished.
 */
#include "bonuses/range.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/device/numbers.h"
#include "platform/graphics/renderer.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "services/saturating.h"
#include "session/game_logic.h"

namespace wex {

using platform::SpriteRenderer;

void Range::OnStarted() {
  PlayClipToItsEnd();
  // The number starts at 0, which is raised to 1 here; one chosen before the start is kept.
  SetRangeImageNo(currentRangeNo);
}

void Range::FrameStep() {
  // The countdown before a round is exempt, so a reticle set up then is not ended by this check.
  if (GameLogic::StateInScene() != GameLogic::GameState::COUNTING) EndOutsidePlay();
}

void Range::AudioFinished() {
  BonusActionBase::AudioFinished();
  DestroySceneObject();
}

void Range::DestroySceneObject() {
  // Reached from AudioFinished and again from CheckPlaying, which repeats after each clip length
  // until audioFinished is set.
  if (audioFinished) {
    platform::Log("GameLogic::DestroySceneObject, Finally destroying");
    platform::Destroy(Object());
  } else if (audioClip) {
    StartRoutine(CheckPlaying(audioClip->length));
  }
}

platform::Routine Range::CheckPlaying(float clipLength) {
  platform::Log("Range::CheckPlaying clipLength: " + platform::FormatFloat(clipLength));
  co_await platform::Seconds{clipLength};
  DestroySceneObject();
}

void Range::SetOpacity(float alpha) {
  opacity = platform::Clamp01(alpha);
  Object().Get<SpriteRenderer>()->color = Color{}.WithAlpha(opacity);
}

void Range::SetRangeRadius(float width) {
  rangeRadius = width;
  Object().SetLocalScale({width, width, width});
}

void Range::SetRangeImageNo(int number) {
  currentRangeNo = std::clamp(number, 1, 3);
  const SpritePtr images[] = {rangeImage1, rangeImage2, rangeImage3};
  Object().Get<SpriteRenderer>()->sprite = images[currentRangeNo - 1];
  // Applies the current opacity again, so that a change of picture keeps it.
  SetOpacity(opacity);
}

// The sum stops at the limits of int and is then held to 1 to 3, so stepping up from 3 stays at 3
// and does not wrap round.
void Range::ChangeRangeImage(int step) { SetRangeImageNo(SaturatingAdd(currentRangeNo, step)); }

bool Range::InsideRange(Vec3 position) const {
  // A width of 6 reaches less than 3 from the centre; a position exactly 3 away is outside.
  if (spriteName == "Range") return Distance(position, GetPosition()) < rangeRadius / 2;
  if (spriteName == "RangeSquare") {
    return Object().Get<SpriteRenderer>()->Bounds().Contains(position.Xy());
  }
  platform::Log("Range::InsideRange, UNKNOWN Sprite name: '" + spriteName + "'");
  return false;
}

}  // namespace wex
