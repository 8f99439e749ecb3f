#include "bonuses/blunder_buss_fire.h"

#include "platform/scene/scene.h"
#include "services/sound_manager.h"

namespace wex {

void BlunderBussFire::OnStarted() {
  if (explosionObject) explosionObject->SetActive(false);
}

void BlunderBussFire::FrameStep() {
  if (std::exchange(fired, true)) return;
  explositionAudioSource = SoundManager::Instance->PlaySingleInPool(explosionClip, false);
  if (explosionObject) newExplosionObject = ShowCopyOf(*explosionObject);
  StartRoutine(CheckPlaying(explosionClip ? explosionClip->length : 0));
}

platform::Routine BlunderBussFire::CheckPlaying(float clipLength) {
  co_await platform::Seconds{clipLength};
  DestroySceneObject();
}

void BlunderBussFire::DestroySceneObject() {
  // The pool may have lent the source on to a sound that loops, and so never ends.
  const auto source = explositionAudioSource;
  if (source && source->IsPlaying() && !source->loop) {
    StartRoutine(CheckPlaying(explosionClip->length));
    return;
  }
  platform::Destroy(newExplosionObject);
  platform::Destroy(Object());
}

}  // namespace wex
