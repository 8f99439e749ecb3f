#pragma once

#include "services/vocabulary.h"

namespace platform {
class AudioSource;
}

namespace wex {

/// A clip that was started on one of the sound manager's pooled sources. Once it falls silent the
/// pool may lend that source to another, whose sound none of these operations touches.
class HeldSound {
 public:
  /// Plays it once.
  void Start(const AudioClipPtr& sound);
  /// The same, unless so many of that clip are playing already.
  void Start(const AudioClipPtr& sound, int mostAlike);
  void Stop() const;
  /// Stops it and forgets it.
  void Release();

  /// Started and not released, though it may have ended.
  bool Held() const { return static_cast<bool>(source); }
  bool IsPlaying() const;
  /// The source, while it still has the clip.
  Ref<platform::AudioSource> Own() const;

 private:
  Ref<platform::AudioSource> source;
  AudioClipPtr clip;
};

}  // namespace wex
