#pragma once

#include "bonuses/bonus_action_base.h"
#include "platform/audio/audio.h"

namespace wex {

/// The fuse and the blast of the dynamite. It has the item wait for as long as the fuse sounds.
class DynamiteExplosion : public BonusActionBase {
 public:
  AudioClipPtr explosionCountdownClip;
  AudioClipPtr explosionClip;
  /// Stays switched off. The copy of it that is shown has to remove itself.
  Ref<SceneObject> explosionObject;

  void OnCreated() override;
  void OnStarted() override;
  void FrameStep() override { EndOutsidePlay(); }
  platform::Routine CheckCountdownPlaying(float clipLength);
  platform::Routine CheckPlaying(float clipLength);
  /// Waits for both sounds to end first.
  void DestroySceneObject();

 private:
  Ref<platform::AudioSource> AddSource(const AudioClipPtr& clip);
  void PlayBlast();

  Ref<platform::AudioSource> explositionCountdownAudioSource;
  Ref<platform::AudioSource> explositionAudioSource;
};

}  // namespace wex
