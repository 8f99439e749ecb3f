#pragma once

#include <vector>

#include "bonuses/bonus_action_base.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"

namespace wex {

/// Strews copies of a picture about itself for `howLongToKeepBonusActionOnScreen` seconds of the
/// wall clock, and then lets them fade.
class ScatterAction : public BonusActionBase {
 public:
  enum class Phase { UNKNOWN = 0, GENERATING = 1, CLEARING = 2, FADING = 3 };

  void OnStarted() override;
  /// One that the end of a round or of the game cuts short falls silent with it.
  void OnRemoved() override;
  Phase CurrentPhase() const { return phase; }

 protected:
  static constexpr float kFadeSeconds = 2.5f;

  /// One frame's work. True in the frame in which the copies begin to fade.
  bool Scatter(const Template& picture, float radius);
  /// Removes the object, and the copies under it, a little after `duration`.
  platform::Routine Fading(float duration);

 private:
  void AddPair(const Template& picture, float radius);

  Phase phase = Phase::UNKNOWN;
  platform::Ticks startTime = 0;
  std::vector<Ref<SceneObject>> copies;
  Ref<platform::AudioSource> sound;
};

}  // namespace wex
