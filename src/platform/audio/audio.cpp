/*
 * Tracks what the sources play by counting frames. Each source owns a list of voices; the mixer
 * moves them on by a fixed frame length, drops those that have ended, and hands out a snapshot
 * with the gains worked out. Clips come from an index read when the run's audio state is made, and
 * voice ids from one shared counter, so each start can be told from the one before.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/audio/mixer.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

struct Audio {
  struct Entry {
    std::string file;
    float length = 0;
    AudioClipPtr clip;
  };

  /// Each line of the index is a file and its length in milliseconds.
  Audio() {
    std::ifstream index(ResourceFile("sounds.tsv"));
    std::string file;
    // `std::ws` eats the line break left after the previous number. A line with `Sfx/Hit.wav`, a
    // tab and 250 becomes the path `Sfx/Hit` with a length of 0.25 s. The first line that does not
    // parse ends the reading, and a file that cannot be opened leaves the index empty.
    for (int milliseconds = 0; std::getline(index >> std::ws, file, '\t') >> milliseconds;) {
      byPath[file.substr(0, file.rfind('.'))] = {file, static_cast<float>(milliseconds) / 1000};
    }
  }

  std::map<std::string, Entry, std::less<>> byPath;
  std::vector<AudioClipPtr> loaded;
  float masterVolume = 1;
  std::uint64_t lastVoiceId = 0;
};

}  // namespace

AudioClipPtr LoadAudioClip(std::string_view path) {
  Audio& audio = PerRun<Audio>();
  const auto found = audio.byPath.find(path);
  if (found == audio.byPath.end()) {
    LogMissingResource(path);
    return nullptr;
  }
  Audio::Entry& entry = found->second;
  if (!entry.clip) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the name is the whole
    // path.
    entry.clip = std::make_shared<const AudioClip>(
        AudioClip{found->first, std::string(path.substr(path.rfind('/') + 1)), entry.length});
    audio.loaded.push_back(entry.clip);
  }
  return entry.clip;
}

void AudioSource::Play() {
  // Only a paused main voice of the current clip survives, and it keeps its position and id. In
  // all other cases the list ends up empty, and the clip starts from 0 under a new id.
  std::erase_if(voices,
                [&](const Voice& voice) { return !paused || voice.oneShot || voice.clip != clip; });
  paused = false;
  if (voices.empty() && clip && Running()) voices.push_back({++PerRun<Audio>().lastVoiceId, clip});
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!oneShot || !Running()) return;
  voices.push_back({++PerRun<Audio>().lastVoiceId, std::move(oneShot), true, volumeScale});
}

// With no voices the flag stays off; otherwise a one-shot started later would be held at its
// start.
void AudioSource::Pause() { paused = !voices.empty(); }

void AudioSource::Resume() { paused = false; }

void AudioSource::Stop() {
  voices.clear();
  paused = false;
}

void AudioSource::OnShown() {
  if (playOnShown) Play();
}

float MasterVolume() { return PerRun<Audio>().masterVolume; }

void SetMasterVolume(float volume) { PerRun<Audio>().masterVolume = Clamp01(volume); }

std::vector<Mixer::Voice> Mixer::Voices() {
  std::vector<Voice> all;
  for (const auto& source : FindAllOfType<AudioSource>()) {
    // The source's volume is clamped before the other factors apply: volume 2, master 0.5 and a
    // one-shot scale of 0.8 give 1 * 0.5 * 0.8 = 0.4.
    const float gain = Clamp01(source->volume) * (source->ignoreMasterVolume ? 1 : MasterVolume());
    for (const AudioSource::Voice& voice : source->voices) {
      all.push_back({voice.id, voice.clip, gain * voice.volumeScale, source->pitch,
                     source->loop && !voice.oneShot, source->paused});
    }
  }
  return all;
}

void Mixer::Advance(float seconds) {
  for (Component* each : IndexOf<AudioSource>()) {
    auto& source = *static_cast<AudioSource*>(each);
    if (!source.IsPlaying()) continue;
    for (AudioSource::Voice& voice : source.voices) {
      voice.position += seconds * source.pitch;
      // Wrapping keeps a looped voice below its length, so the erase below spares it: in a clip of
      // 2 s, 2.01 becomes 0.01.
      if (source.loop && !voice.oneShot) voice.position = fmodf(voice.position, voice.clip->length);
    }
    std::erase_if(source.voices,
                  [](const auto& voice) { return voice.position >= voice.clip->length; });
  }
}

std::string Mixer::FileOf(const AudioClip& clip) {
  return ResourceFile(PerRun<Audio>().byPath.at(clip.path).file);
}

const std::vector<AudioClipPtr>& Mixer::LoadedClips() { return PerRun<Audio>().loaded; }

// The step is the plain frame length and not `FrameTime`, so sounds play on and end even when the
// time scale is 0.
void frame::AdvanceAudio() { Mixer::Advance(1.0f / kFramesPerSecond); }

}  // namespace platform
