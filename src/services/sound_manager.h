#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/event.h"
#include "services/vocabulary.h"

namespace wex {

/// The run's one sound player: a single source and a growing pool each for effects and for music.
/// Whatever is given no clip does nothing, and gives no source.
class SoundManager : public platform::Component {
 public:
  using Source = Ref<platform::AudioSource>;
  using AudioCallback = std::function<void()>;
  using OnPlayOrPause = platform::Event<bool>;
  using OnSoundFXLevel = platform::Event<float>;

  static inline Ref<SoundManager> Instance;

  Source efxSource;
  Source musicSource;
  /// How many sources each pool starts with.
  int maxAudioSources = 10;
  AudioClipPtr click;
  AudioClipPtr winner;
  AudioClipPtr loser;
  AudioClipPtr highscore;
  AudioClipPtr dud;
  float lowPitchRange = 0.95f;
  float hightPitchRange = 1.05f;

  /// Raised with false when the game's sounds should pause, and with true when they may go on.
  OnPlayOrPause playOrPause;
  /// Raised whenever the effects level is set.
  OnSoundFXLevel soundFXLevel;
  /// Raised by `SwitchMusic` and `SwitchSound`, for a dialog that shows the switches.
  platform::Event<> switchMoved;

  void OnCreated() override;

  bool MusicOn() const { return musicOn; }
  void SetMusicOn(bool on);
  bool SoundOn() const { return soundOn; }
  void SetSoundOn(bool on);
  // For a switch that is moved from outside the audio dialogs: these also tell the listeners.
  void SwitchMusic(bool on);
  void SwitchSound(bool on);
  // Setting a level also sets its switch: on, unless the level is 0.
  float MusicVolume() const { return musicLevel; }
  void SetMusicVolume(float level);
  float SoundFXVolume() const { return soundFxLevel; }
  void SetSoundFXVolume(float level);
  /// The effects level, or 0 while effects are switched off.
  float SoundGain() const { return soundOn ? soundFxLevel : 0; }
  void SoundFXLevelToPlay(float level) { soundFXLevel.Raise(level); }
  /// With `get`, takes the switches and levels from the profile. Without, saves them there; when
  /// that fails, it takes them back from the profile and gives false.
  bool UpdateSoundAndMusic(bool get);

  // On the single effects source, each cutting off the last.
  void PlaySingle(const AudioClipPtr& clip);
  void PlayClick() { PlaySingle(click); }
  void PlayHighScore() { PlaySingle(highscore); }
  /// One of the clips, at a slightly different pitch each time.
  void RandomiseSfx(const std::vector<AudioClipPtr>& clips);

  // On the single music source.
  void PlayMusic(const AudioClipPtr& clip, bool loop);
  void RandomiseMusic(const std::vector<AudioClipPtr>& clips);
  void PlayWinner() { PlayMusic(winner, true); }
  void PlayLoser() { PlayMusic(loser, true); }
  /// Pauses music that plays, when asked to. In every other case the music plays.
  void PauseMusic(bool pause);

  // On the pools. A source that has stopped may be handed out again, with another clip.
  Source PlaySingleInPool(const AudioClipPtr& clip, bool repeat);
  Source PlaySingleMusicInPool(const AudioClipPtr& clip, bool repeat);
  void PlayDud() { PlaySingleInPool(dud, false); }
  // The callback outlives scenes, so it must hold `Ref`s and not pointers.
  Source PlaySoundWithCallback(const AudioClipPtr& clip, AudioCallback callback,
                               float delayInSeconds = 0);
  Source PlayMusicWithCallback(const AudioClipPtr& clip, AudioCallback callback);
  platform::Routine DelayedCallback(float seconds, AudioCallback callback);

  /// Stops every effect. The music goes on.
  void KillAllSounds();
  /// In the effects pool, by the clip's name; -1 for no clip.
  int CheckHowManySimilarClipsAreAlreadyPlaying(const AudioClipPtr& clip) const;
  void PlayOrPause(bool play) { playOrPause.Raise(play); }

 private:
  float MusicGain() const { return musicOn ? musicLevel : 0; }
  Source PlayInPool(std::vector<Source>& pool, float gain, const AudioClipPtr& clip, bool repeat);

  std::vector<Source> poolEfxSourcesList;
  std::vector<Source> poolMusicSourcesList;
  float musicLevel = 1;
  float soundFxLevel = 1;
  bool musicOn = true;
  bool soundOn = true;
};

}  // namespace wex
