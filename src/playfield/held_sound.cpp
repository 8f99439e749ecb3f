/*
 * Plays a clip on a pooled source and remembers both, so that Own() can compare them. Once the
 * source has another clip, Stop() leaves it alone and IsPlaying() is false.
 */
#include "playfield/held_sound.h"

#include "services/sound_manager.h"

namespace wex {

void HeldSound::Start(const AudioClipPtr& sound) {
  if (!SoundManager::Instance) return;
  source = SoundManager::Instance->PlaySingleInPool(sound, false);
  clip = sound;
}

void HeldSound::Start(const AudioClipPtr& sound, int mostAlike) {
  const Ref<SoundManager> manager = SoundManager::Instance;
  if (manager && manager->CheckHowManySimilarClipsAreAlreadyPlaying(sound) < mostAlike)
    Start(sound);
}

void HeldSound::Stop() const {
  if (const auto own = Own()) own->Stop();
}

void HeldSound::Release() {
  // Has to come first, since Own() finds nothing once the source is null.
  Stop();
  source = nullptr;
}

bool HeldSound::IsPlaying() const { return Own() && source->IsPlaying(); }

Ref<platform::AudioSource> HeldSound::Own() const {
  return source && source->clip == clip ? source : nullptr;
}

}  // namespace wex
