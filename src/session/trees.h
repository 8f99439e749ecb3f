#pragma once

#include "services/vocabulary.h"

namespace platform {
class Animator;
class AudioSource;
}  // namespace platform

namespace wex {

/// Gives a tree its gusts, a shake when something runs into it, and its rustle.
class Trees : public platform::Component {
 public:
  /// The leaves that a gust tears off.
  Ref<SceneObject> Particleeffect;
  float soundMultiplier = 0.1f;

  void OnStarted() override;
  void FrameStep() override;
  void OnContactBegin(const platform::Contact& contact) override;

  void SetSoundFXLevel(float level);
  /// For the gust clip's event.
  void GustAnimiation() {}

 private:
  platform::Routine Gusts();

  Ref<platform::Animator> m_Animator;
  Ref<platform::AudioSource> treeAudioSource;
  Ref<SceneObject> Leaves;
};

}  // namespace wex
