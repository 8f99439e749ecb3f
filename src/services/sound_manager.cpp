/*
 * Plays each sound either on a single source, where a new clip cuts off the last, or on a pool
 * that grows when all its sources are busy. A channel's switch and level together give its gain.
 * The setters push that gain to the single source and the whole pool, and each pooled play applies
 * it again. `OnCreated` fills the pools and then takes switches and levels from whatever the
 * `UserSettings` fields hold at that moment.
 */
#include "services/sound_manager.h"

#include <algorithm>

#include "platform/random.h"
#include "platform/scene/scene.h"
#include "services/user_settings.h"

namespace wex {
namespace {

using platform::AudioSource;

void Play(AudioSource& source, const AudioClipPtr& clip) {
  source.Stop();  // a paused source would go on from where it was
  source.clip = clip;
  source.Play();
}

// Needs at least one clip, which both callers check first. The reference is good only as long as
// the list is.
const AudioClipPtr& AnyOf(const std::vector<AudioClipPtr>& clips) {
  return clips[platform::RandomInt(0, static_cast<int>(clips.size()))];
}

}  // namespace

void SoundManager::OnCreated() {
  // A second player removes itself, and returns before it can add pools or take over `Instance`.
  if (Instance && Instance.Get() != this) {
    platform::Destroy(Object());
    return;
  }
  platform::KeepAcrossScenes(Object());
  // The single sources may sit on other objects, so each is kept by itself. The pooled ones are
  // added to this object and last as long as it does.
  for (const Source& single : {efxSource, musicSource}) {
    platform::KeepAcrossScenes(single->Object());
    single->ignoreMasterVolume = true;
  }
  for (int i = 0; i < maxAudioSources; ++i) {
    poolEfxSourcesList.emplace_back(Object().Add<AudioSource>());
    poolMusicSourcesList.emplace_back(Object().Add<AudioSource>());
  }
  // Comes after the pools are filled, so that the profile's volume reaches every source.
  UpdateSoundAndMusic(true);
  Instance = this;
}

void SoundManager::SetMusicOn(bool on) {
  musicOn = on;
  musicSource->volume = MusicGain();
  for (const Source& source : poolMusicSourcesList) source->volume = MusicGain();
}

void SoundManager::SetSoundOn(bool on) {
  soundOn = on;
  efxSource->volume = SoundGain();
  for (const Source& source : poolEfxSourcesList) source->volume = SoundGain();
}

void SoundManager::SwitchMusic(bool on) {
  SetMusicOn(on);
  switchMoved.Raise();
}

void SoundManager::SwitchSound(bool on) {
  SetSoundOn(on);
  // `SetSoundOn` raises no event, so the gain is announced here: at a level of 0.6, listeners get
  // 0.6 for on and 0 for off.
  SoundFXLevelToPlay(SoundGain());
  switchMoved.Raise();
}

void SoundManager::SetMusicVolume(float level) {
  // The level goes first, because `SetMusicOn` works out the gain from it.
  musicLevel = level;
  SetMusicOn(level != 0);
}

void SoundManager::SetSoundFXVolume(float level) {
  soundFxLevel = level;
  SetSoundOn(level != 0);
  soundFXLevel.Raise(efxSource->volume);
}

bool SoundManager::UpdateSoundAndMusic(bool get) {
  if (get) {
    // A channel is heard when its switch is on and its level above 0.
    soundFxLevel = UserSettings::soundFXLevel;
    // A profile with the switch on but a level of 0 loads as switched off.
    SetSoundOn(UserSettings::soundFXOn && soundFxLevel != 0);
    soundFXLevel.Raise(efxSource->volume);
    musicLevel = UserSettings::musicLevel;
    SetMusicOn(UserSettings::musicOn && musicLevel != 0);
    return true;
  }
  // The fields are set before the save because `SaveUserPreferences` takes no values and stores
  // what they hold.
  const bool saved = UserSettings::SaveTogether([this] {
    UserSettings::soundFXOn = soundOn;
    UserSettings::musicOn = musicOn;
    UserSettings::soundFXLevel = soundFxLevel;
    UserSettings::musicLevel = musicLevel;
    UserSettings::SaveUserPreferences();
  });
  // The failed save has put the profile's fields back, so reading them undoes the change here and
  // in the sources. This call takes the `get` branch and goes no deeper.
  if (!saved) UpdateSoundAndMusic(true);
  return saved;
}

void SoundManager::PlaySingle(const AudioClipPtr& clip) {
  if (clip) Play(*efxSource, clip);
}

void SoundManager::RandomiseSfx(const std::vector<AudioClipPtr>& clips) {
  if (clips.empty()) return;
  const AudioClipPtr& clip = AnyOf(clips);
  efxSource->pitch = platform::RandomFloat(lowPitchRange, hightPitchRange);
  PlaySingle(clip);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip, bool loop) {
  if (!clip) return;
  musicSource->loop = loop;
  Play(*musicSource, clip);
}

void SoundManager::RandomiseMusic(const std::vector<AudioClipPtr>& clips) {
  if (!clips.empty()) PlayMusic(AnyOf(clips), true);
}

void SoundManager::PauseMusic(bool pause) {
  // `pause` matters only while music plays; otherwise even true starts the source.
  if (!musicSource->IsPlaying()) {
    musicSource->Play();
  } else if (pause) {
    musicSource->Pause();
  }
}

SoundManager::Source SoundManager::PlaySingleInPool(const AudioClipPtr& clip, bool repeat) {
  return PlayInPool(poolEfxSourcesList, SoundGain(), clip, repeat);
}

SoundManager::Source SoundManager::PlaySingleMusicInPool(const AudioClipPtr& clip, bool repeat) {
  return PlayInPool(poolMusicSourcesList, MusicGain(), clip, repeat);
}

SoundManager::Source SoundManager::PlayInPool(std::vector<Source>& pool, float gain,
                                              const AudioClipPtr& clip, bool repeat) {
  if (!clip) return nullptr;
  const auto idle =
      std::ranges::find_if(pool, [](const Source& each) { return !each->IsPlaying(); });
  // With ten sources busy, an eleventh is added and stays in the pool for reuse.
  const Source source = idle != pool.end() ? *idle : pool.emplace_back(Object().Add<AudioSource>());
  // A new source has not been through the setters, so it gets the gain here.
  source->volume = gain;
  source->loop = repeat;
  Play(*source, clip);
  return source;
}

SoundManager::Source SoundManager::PlaySoundWithCallback(const AudioClipPtr& clip,
                                                         AudioCallback callback,
                                                         float delayInSeconds) {
  // The wait is timed from the clip's length, not from the source: a 3 second clip with a 0.5
  // delay calls back after 3.5, even if the sound was stopped early.
  if (clip) StartRoutine(DelayedCallback(clip->length + delayInSeconds, std::move(callback)));
  return PlaySingleInPool(clip, false);
}

SoundManager::Source SoundManager::PlayMusicWithCallback(const AudioClipPtr& clip,
                                                         AudioCallback callback) {
  if (clip) StartRoutine(DelayedCallback(clip->length, std::move(callback)));
  return PlaySingleMusicInPool(clip, false);
}

// The parameters are taken by value so that the coroutine owns the callback while it is suspended.
platform::Routine SoundManager::DelayedCallback(float seconds, AudioCallback callback) {
  co_await platform::Seconds{seconds};
  if (callback) callback();
}

void SoundManager::KillAllSounds() {
  efxSource->Stop();
  for (const Source& source : poolEfxSourcesList) {
    if (source->IsPlaying()) source->Stop();
  }
}

int SoundManager::CheckHowManySimilarClipsAreAlreadyPlaying(const AudioClipPtr& clip) const {
  if (!clip) return -1;
  return static_cast<int>(std::ranges::count_if(poolEfxSourcesList, [&](const Source& source) {
    // A source that has stopped keeps its last clip, so the name alone would count finished sounds
    // too.
    return source->IsPlaying() && source->clip && source->clip->name == clip->name;
  }));
}

}  // namespace wex
