/*
 * Works the opacity out anew in each frame from the game time since the start, so uneven frames do
 * not change how long the fade lasts.
 */
#include "session/fade_script.h"

#include "platform/clock.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"

namespace wex {

void FadeScript::OnStarted() {
  startTime = platform::GameTime();
  if (!sr) sr = Object().Get<platform::SpriteRenderer>();
}

void FadeScript::FrameStep() {
  const auto elapsed = static_cast<float>(platform::GameTime() - startTime);
  // Comparing first means that a duration of 0 is never divided by.
  const float progress = elapsed >= duration ? 1 : elapsed / duration;
  sr->color = Color{}.WithAlpha(fadeOut ? 1 - progress : progress);
  if (fadeOut && progress >= 1) platform::Destroy(Object());
}

}  // namespace wex
