#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

struct AudioClip {
  std::string path;
  std::string name;  ///< the last part of its path
  float length = 0;  ///< seconds
};
AudioClipPtr LoadAudioClip(std::string_view path);

/// Plays one clip, and one-shots over it. Whether it plays follows the frames, not the sound
/// device, so the game behaves alike with and without one. It stops when it is switched off.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool playOnShown = false;
  bool ignoreMasterVolume = false;

  /// Plays `clip` from its start, or from where it was paused. Ends the one-shots.
  void Play();
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
  void Pause();
  /// Goes on after `Pause`, and otherwise does nothing.
  void Resume();
  void Stop();
  bool IsPlaying() const { return !paused && !voices.empty(); }

  void OnShown() override;
  void OnHidden() override { Stop(); }

 private:
  friend class Mixer;
  struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    bool oneShot = false;
    float volumeScale = 1;
    float position = 0;
  };
  std::vector<Voice> voices;
  bool paused = false;
};

float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace platform
