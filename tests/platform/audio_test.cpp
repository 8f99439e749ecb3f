/*
 * Checks how sources turn into voices on the game's clock, how the sound device copes with voices
 * that come and go, and whether the sound files themselves are sound. The fixture offers one
 * source and two clips, and the mixer's voices are read straight after a change, with no frame
 * between. The last test bypasses the mixer: it decodes each file under the sound folder with
 * SamplesOf and measures the samples.
 */
#include <SDL_audio.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "platform/audio/mixer.h"
#include "platform/desktop/sound_device.h"
#include "support/engine_test.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using wex::testing::Duration;

class Audio : public wex::testing::EngineTest {
 protected:
  const AudioClipPtr effect = LoadAudioClip("Sounds/FX/building_collapse");
  const AudioClipPtr tune = LoadAudioClip("Sounds/Music/winner");
  AudioSource& source = CreateObject("speaker").Add<AudioSource>();
};

TEST_F(Audio, AClipThatIsNotThereIsReported) {
  AllowLog("Missing resource: Sounds/FX/no_such_sound");
  EXPECT_FALSE(LoadAudioClip("Sounds/FX/no_such_sound"));
  EXPECT_EQ(Logged("Missing resource"), 1);
}

TEST_F(Audio, ASourcePlaysForItsClipsLengthByTheGamesClock) {
  source.clip = effect;
  // At double pitch the clip lasts half its length. A quarter of the length is thus half of the
  // playing, and the pause of 10 s must not count towards the rest.
  source.pitch = 2;
  source.Play();
  RunFor(Duration(effect->length / 4));
  source.Pause();
  RunFor(10s);
  source.Play();
  RunFor(Duration(effect->length / 4 - 0.05));
  EXPECT_TRUE(source.IsPlaying()) << "it went on from where it was paused";
  RunFor(0.1s);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  RunFor(10s);
  EXPECT_TRUE(source.IsPlaying());
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, PlayingEndsOneShotsAndTheMasterVolumeSparesWhoIgnoresIt) {
  source.PlayOneShot(effect);
  source.clip = tune;
  source.Play();
  SetMasterVolume(0.5f);
  // The one-shot started first would be a second voice here if Play had left it running.
  ASSERT_EQ(Mixer::Voices().size(), 1U);
  EXPECT_EQ(Mixer::Voices()[0].gain, 0.5f);
  source.ignoreMasterVolume = true;
  EXPECT_EQ(Mixer::Voices()[0].gain, 1);
}

/// A tune and a long effect are streamed, a short effect is held; each may loop or be paused.
TEST_F(Audio, TheDeviceFollowsVoicesThatComeAndGo) {
  // Set before the device is opened, because OpenAL Soft chooses its backend when it starts up.
  // The null backend needs no sound card.
  setenv("ALSOFT_DRIVERS", "null", 1);
  SoundDevice device;
  source.clip = tune;
  auto& loop = CreateObject("loop").Add<AudioSource>();
  loop.clip = LoadAudioClip("Sounds/FX/tobin_whistling_loop");
  loop.loop = true;
  const AudioClipPtr shortEffect = LoadAudioClip("Sounds/FX/zombie_pop");
  // The periods differ so that starts, pauses and ends fall together in changing ways: the loop
  // plays from frames 0 and 30 and is paused at 15 and 45. Any complaint of the device would show
  // in the log.
  for (int frame = 0; frame < 60; ++frame) {
    if (frame % 20 == 0) source.Play();
    if (frame % 7 == 0) source.PlayOneShot(effect);
    if (frame % 5 == 0) source.PlayOneShot(shortEffect);
    if (frame % 30 == 0) loop.Play();
    if (frame % 30 == 15) loop.Pause();
    RunFrames();
    device.Update();
  }
  EXPECT_EQ(logLines, std::vector<std::string>{});
}

/// The first channel, from -1 to 1.
std::vector<float> SamplesOf(const fs::path& file) {
  std::vector<float> samples;
  if (file.extension() == ".ogg") {
    OggVorbis_File tune{};
    ov_fopen(file.c_str(), &tune);
    float** channels = nullptr;
    // Zero means the end and a negative count an error; both end the loop. The buffer belongs to
    // the decoder, so its samples are copied out before the next read.
    for (long count = 0; (count = ov_read_float(&tune, &channels, 4096, nullptr)) > 0;) {
      samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&tune);
    return samples;
  }
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  SDL_LoadWAV(file.c_str(), &format, &bytes, &size);
  // The size is in bytes, two to a sample. Dividing by 32768 takes -32768 to -1 and 16384 to 0.5.
  for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), size / 2)) {
    samples.push_back(static_cast<float>(sample) / 32768);
  }
  SDL_FreeWAV(bytes);
  return samples;
}

TEST_F(Audio, NoSoundClipsClicksOrIsSilentAndNoTuneHasAGap) {
  constexpr int kRate = 44100;
  const auto peakOf = [](std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
  };
  for (const auto& entry : fs::recursive_directory_iterator(ResourceFile("Sounds"))) {
    if (entry.is_directory()) continue;
    const fs::path path = entry.path().lexically_relative(config.resourceFolder);
    SCOPED_TRACE(path.string());
    const std::vector<float> samples = SamplesOf(entry.path());
    EXPECT_NEAR(static_cast<double>(samples.size()) / kRate,
                LoadAudioClip((path.parent_path() / path.stem()).string())->length, 0.01);
    EXPECT_LT(peakOf(samples), 0.95);
    EXPECT_GT(peakOf(samples), 0.04);
    // A jump from the last sample to the first would be heard as a click when the sound loops.
    EXPECT_LT(fabsf(samples.front() - samples.back()), 0.05);
    if (path.extension() != ".ogg") continue;
    // Looks at a tune in steps of 22050 samples, half a second; a shorter rest at the end is left
    // out.
    for (std::span rest(samples); rest.size() >= kRate / 2; rest = rest.subspan(kRate / 2)) {
      ASSERT_GT(peakOf(rest.first(kRate / 2)), 0.001) << rest.size() << " before the end";
    }
  }
}

}  // namespace
}  // namespace platform
