/*
 * Plays the fuse, then the blast, and removes the object once both are silent. Each step is a
 * routine that waits for the length of a clip: CheckCountdownPlaying leads to PlayBlast, and
 * CheckPlaying to DestroySceneObject. Without a fuse clip the blast starts at once.
 */
#include "bonuses/dynamite_explosion.h"

#include "platform/scene/scene.h"

namespace wex {

using platform::AudioSource;

void DynamiteExplosion::OnCreated() {
  // Set on creation and not in OnStarted, because the item reads this time directly after making
  // the object, in Bonus::DoBonusAction.
  if (explosionCountdownClip) howLongToKeepBonusActionOnScreen = explosionCountdownClip->length;
}

void DynamiteExplosion::OnStarted() {
  if (explosionObject) explosionObject->SetActive(false);
  explositionCountdownAudioSource = AddSource(explosionCountdownClip);
  explositionAudioSource = AddSource(explosionClip);
  if (explositionCountdownAudioSource) {
    explositionCountdownAudioSource->Play();
    StartRoutine(CheckCountdownPlaying(explosionCountdownClip->length));
  } else if (explositionAudioSource) {
    PlayBlast();
  }
}

Ref<AudioSource> DynamiteExplosion::AddSource(const AudioClipPtr& clip) {
  // No clip means no source, so a source that is set also vouches for its clip. PlayBlast relies
  // on this when it reads explosionClip's length.
  if (!clip) return nullptr;
  auto& source = Object().Add<AudioSource>();
  source.clip = clip;
  return source;
}

platform::Routine DynamiteExplosion::CheckCountdownPlaying(float clipLength) {
  co_await platform::Seconds{clipLength};
  if (!explositionAudioSource) co_return;
  if (explosionObject) ShowCopyOf(*explosionObject);
  PlayBlast();
}

void DynamiteExplosion::PlayBlast() {
  explositionAudioSource->Play();
  StartRoutine(CheckPlaying(explosionClip->length));
}

platform::Routine DynamiteExplosion::CheckPlaying(float clipLength) {
  co_await platform::Seconds{clipLength};
  DestroySceneObject();
}

void DynamiteExplosion::DestroySceneObject() {
  const auto sounds = [](Ref<AudioSource> source) { return source && source->IsPlaying(); };
  if (sounds(explositionCountdownAudioSource) || sounds(explositionAudioSource)) {
    // A sound still playing puts the removal off by another whole blast: with a clip of 2 seconds
    // the next look comes 2 seconds later.
    StartRoutine(CheckPlaying(explosionClip ? explosionClip->length : 0));
  } else {
    platform::Destroy(Object());
  }
}

}  // namespace wex
