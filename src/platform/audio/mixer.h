#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace platform {

/// What the sources play at this moment, for the sound device to follow.
class Mixer {
 public:
  struct Voice {
    std::uint64_t id = 0;  ///< new for each start of a clip
    AudioClipPtr clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  static std::vector<Voice> Voices();
  /// Moves every voice on, and drops those that have ended.
  static void Advance(float seconds);

  /// The file of a clip: Ogg for a tune, WAV for an effect.
  static std::string FileOf(const AudioClip& clip);
  /// Every clip that has been asked for, in that order.
  static const std::vector<AudioClipPtr>& LoadedClips();
};

}  // namespace platform
