/*
 * Adds two copies of a picture per frame until the time or the limit is reached, then fades them
 * all together. Scatter moves through the phases in order and returns true at most once, which is
 * the caller's cue to start Fading. That routine removes the object with its copies.
 */
#include "bonuses/scatter_action.h"

#include "platform/random.h"
#include "platform/scene/scene.h"
#include "services/sound_manager.h"
#include "session/fade_script.h"

namespace wex {
namespace {

using platform::RandomFloat;

constexpr std::size_t kMostCopies = 180;
constexpr float kSecondsAfterFade = 0.2f;

Vec2 RandomPointInUnitDisc() {
  // The root spreads the points evenly over the area: a draw of 0.25 gives a distance of 0.5, so a
  // quarter of them fall in the inner half. Without it they would crowd the centre.
  const float distance = sqrtf(RandomFloat(0, 1));
  return Vec2{distance, 0}.Rotated(RandomFloat(0, 360));
}

}  // namespace

void ScatterAction::OnStarted() {
  startTime = platform::Now();
  phase = Phase::GENERATING;
  sound = SoundManager::Instance->PlaySingleInPool(audioClip, false);
}

void ScatterAction::OnRemoved() {
  // The source is the sound player's, and may have been lent on since the clip ended.
  if (sound && sound->IsPlaying() && sound->clip == audioClip) sound->Stop();
}

bool ScatterAction::Scatter(const Template& picture, float radius) {
  if (EndOutsidePlay()) return false;
  if (phase == Phase::GENERATING) {
    // The limit is reached after 90 frames of two copies each. Generating then lasts until the
    // time is up, with nothing added.
    if (picture && copies.size() < kMostCopies) AddPair(picture, radius);
    const auto duration = static_cast<platform::Ticks>(double{howLongToKeepBonusActionOnScreen} *
                                                       platform::kTicksPerSecond);
    if (startTime + duration < platform::Now()) phase = Phase::CLEARING;
    return false;
  }
  if (phase != Phase::CLEARING) return false;
  phase = Phase::FADING;
  for (const auto& copy : copies) {
    if (copy) copy->Add<FadeScript>().duration = kFadeSeconds;
  }
  return !copies.empty();
}

void ScatterAction::AddPair(const Template& picture, float radius) {
  const Vec2 first = Object().Position().Xy() + RandomPointInUnitDisc() * radius;
  // The second copy lies straight above or below the first by up to the radius, so with a radius
  // of 3 it can land almost 6 from the centre.
  for (const Vec2 place : {first, first + Vec2{0, RandomFloat(-radius, radius)}}) {
    copies.emplace_back(platform::Instantiate(picture, place).SetParent(Object()));
  }
}

platform::Routine ScatterAction::Fading(float duration) {
  // For a fade of 2.5 seconds the object goes after 2.7, when the copies have had time to finish.
  co_await platform::Seconds{duration + kSecondsAfterFade};
  platform::Destroy(Object());
}

}  // namespace wex
