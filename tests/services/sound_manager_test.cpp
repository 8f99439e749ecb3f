/*
 * Checks the sound manager by its audible results: source volumes, what is still playing, and when
 * callbacks fire. Switches and levels are set on the manager, carried into the user settings and
 * read back after a restart. Effects and music each have one main source and a growing pool, and a
 * change of switch or level must reach both. The timed tests advance the clock with `RunFor` and
 * depend on the default clip length of 2.5 seconds.
 */
#include "services/sound_manager.h"

#include <set>

#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "support/services_test.h"

namespace wex::testing {
namespace {

class Sound : public ServicesTest {
 protected:
  // Looks the instance up on each call, so no test holds on to a manager from before a `Reboot`.
  static SoundManager& Player() { return *SoundManager::Instance; }
  // Each call creates a new clip object, so clips of the same name are alike in content but not
  // the same pointer.
  static AudioClipPtr Clip(const std::string& name, float length = 2.5f) {
    return std::make_shared<platform::AudioClip>(platform::AudioClip{name, name, length});
  }
};

TEST_F(Sound, AChannelSwitchedOffOrTurnedDownStaysSilentAtTheNextStart) {
  Player().SetMusicVolume(0.6f);
  Player().SetMusicOn(false);
  Player().SetSoundFXVolume(0);
  Player().UpdateSoundAndMusic(false);
  Reboot();
  EXPECT_FALSE(UserSettings::musicOn);
  EXPECT_FALSE(Player().MusicOn());
  // The switch silences the source but does not erase the level, so 0.6 is there again once music
  // is switched on. An effects level of zero, by contrast, reads as switched off after the
  // restart.
  EXPECT_EQ(Player().musicSource->volume, 0);
  EXPECT_EQ(Player().MusicVolume(), 0.6f);
  EXPECT_FALSE(Player().SoundOn());

  Player().SetMusicOn(true);
  Player().UpdateSoundAndMusic(false);
  Reboot();
  EXPECT_TRUE(Player().MusicOn());
  EXPECT_EQ(Player().musicSource->volume, 0.6f);
}

TEST_F(Sound, PoolsGrowOnDemandAndEverySourceObeysTheSwitchesAndLevels) {
  Player().SetSoundOn(false);
  Player().SetMusicOn(false);
  std::vector<SoundManager::Source> effects;
  std::vector<SoundManager::Source> tunes;
  for (int i = 0; i < 12; ++i) {
    // Sources start playing even while the channel is off, only at volume 0, so that switching it
    // on later makes them heard.
    effects.push_back(Player().PlaySingleInPool(Clip("groan"), true));
    tunes.push_back(Player().PlaySingleMusicInPool(Clip("tune"), false));
  }
  Player().PlaySingle(Clip("groan"));
  // The clip started by `PlaySingle` runs on the main effects source and is not counted: 12, not
  // 13.
  EXPECT_EQ(Player().CheckHowManySimilarClipsAreAlreadyPlaying(Clip("groan")), 12);
  EXPECT_EQ(effects.back()->volume + tunes.back()->volume, 0);

  float announced = 0;
  Player().soundFXLevel.Subscribe(&Player(), [&](float level) { announced = level; });
  // Setting a level above zero also ends the silence of a channel that was switched off.
  Player().SetSoundFXVolume(0.3f);
  Player().SetMusicVolume(0.4f);
  EXPECT_EQ(announced, 0.3f);
  for (const auto& source : effects) EXPECT_EQ(source->volume, 0.3f);
  for (const auto& source : tunes) EXPECT_EQ(source->volume, 0.4f);

  Player().KillAllSounds();
  EXPECT_FALSE(effects.back()->IsPlaying() || Player().efxSource->IsPlaying());
  EXPECT_TRUE(tunes.back()->IsPlaying());
  // A stopped source is used again before the pool grows, and its loop flag from the earlier clip
  // must be replaced.
  EXPECT_EQ(Player().PlaySingleInPool(Clip("pop"), false), effects.front());
  EXPECT_FALSE(effects.front()->loop);
  EXPECT_FALSE(Player().PlaySingleInPool(nullptr, false));
}

TEST_F(Sound, ACallbackComesAfterTheClipAndTheDelayAcrossScenes) {
  int calls = 0;
  const auto count = [&] { ++calls; };
  // The callback is due after 2.5 + 1 = 3.5 seconds: not yet at 3.4, but once at 3.6. The new
  // scene in between must not cancel it, and the empty music callback must do no harm.
  Player().PlaySoundWithCallback(Clip("bell"), count, 1);
  Player().PlayMusicWithCallback(Clip("tune"), {});
  BuildScene([] {});
  RunFor(3.4s);
  EXPECT_EQ(calls, 0);
  RunFor(0.2s);
  EXPECT_EQ(calls, 1);
}

TEST_F(Sound, MusicGoesOnFromWhereItWasPaused) {
  Player().PlayMusic(Clip("tune"), false);
  RunFor(1s);
  // False leaves the music running, so 2 of 2.5 seconds have been played when the next call pauses
  // it. Passing true again resumes it with 0.5 seconds left: it still plays after 0.4 and has
  // ended after 0.6.
  Player().PauseMusic(false);
  RunFor(1s);
  Player().PauseMusic(true);
  RunFor(5s);
  EXPECT_FALSE(Player().musicSource->IsPlaying());
  Player().PauseMusic(true);
  RunFor(0.4s);
  EXPECT_TRUE(Player().musicSource->IsPlaying());
  RunFor(0.2s);
  EXPECT_FALSE(Player().musicSource->IsPlaying());
}

TEST_F(Sound, RandomEffectsVaryInClipAndPitch) {
  std::set<std::string> heard;
  std::set<float> pitches;
  for (int i = 0; i < 30; ++i) {
    Player().RandomiseSfx({Clip("a"), Clip("b")});
    heard.insert(Player().efxSource->clip->name);
    pitches.insert(Player().efxSource->pitch);
  }
  // An empty list of clips must be accepted without a crash.
  Player().RandomiseSfx({});
  // With even picks, 30 plays miss one of the two clips about once in 537 million runs.
  EXPECT_EQ(heard.size(), 2);
  EXPECT_GT(pitches.size(), 20);
  EXPECT_TRUE(*pitches.begin() >= 0.95f && *pitches.rbegin() <= 1.05f);
}

TEST_F(Sound, AButtonClicksAndVibratesOnlyWhenAllowed) {
  WexHelper::ClickAndVibrate();
  EXPECT_TRUE(Player().efxSource->IsPlaying());
  // Vibration is off by default, so the first click only sounds. The setting is read at each
  // click, hence one pattern after two clicks.
  EXPECT_TRUE(vibrations.empty());
  UserSettings::vibrationOn = true;
  WexHelper::ClickAndVibrate();
  EXPECT_EQ(vibrations, (std::vector{platform::VibrationPattern{{0, 125}}}));
}

}  // namespace
}  // namespace wex::testing
