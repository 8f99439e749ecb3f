#pragma once

#include "bonuses/bonus_action_base.h"
#include "platform/audio/audio.h"

namespace wex {

/// The sound and picture of one blunderbuss shot. The item deals the damage.
class BlunderBussFire : public BonusActionBase {
 public:
  AudioClipPtr explosionClip;
  /// Stays switched off; a copy of it is shown.
  Ref<SceneObject> explosionObject;

  void OnStarted() override;
  void FrameStep() override;
  platform::Routine CheckPlaying(float clipLength);
  /// Waits for the shot's source to fall silent first.
  void DestroySceneObject();

 private:
  bool fired = false;
  Ref<platform::AudioSource> explositionAudioSource;
  Ref<SceneObject> newExplosionObject;
};

}  // namespace wex
