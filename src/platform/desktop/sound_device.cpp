#include "platform/desktop/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_audio.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

ALenum FormatFor(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

bool IsTune(const std::string& file) { return file.ends_with(".ogg"); }

/// The drivers each complain at length on standard error when they find no device.
ALCdevice* OpenDeviceQuietly() {
  const int log = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(log, STDERR_FILENO);
  close(nowhere);
  close(log);
  return device;
}

/// A tune, decoded a little ahead of where it is heard.
class Stream {
 public:
  explicit Stream(const std::string& file) : isOpen(ov_fopen(file.c_str(), &tune) == 0) {
    if (!isOpen) Log("Cannot read the tune " + file);
    alGenBuffers(kBufferCount, buffers.data());
    spare.assign(buffers.begin(), buffers.end());
  }
  ~Stream() {
    alDeleteBuffers(kBufferCount, buffers.data());
    if (isOpen) ov_clear(&tune);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  /// Queues one more piece if there is room, so that no frame decodes much. True when it has.
  bool Feed(ALuint source, bool loop) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    while (played-- > 0) alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    if (!isOpen || spare.empty()) return false;

    std::array<char, kPieceBytes> piece{};
    const int bytes = Decode(piece, loop);
    if (bytes == 0) return false;
    const vorbis_info& info = *ov_info(&tune, -1);
    alBufferData(spare.back(), FormatFor(info.channels), piece.data(), bytes,
                 static_cast<ALsizei>(info.rate));
    alSourceQueueBuffers(source, 1, &spare.back());
    spare.pop_back();
    return true;
  }

 private:
  static constexpr int kBufferCount = 12;
  static constexpr int kPieceBytes = 16384;

  int Decode(std::array<char, kPieceBytes>& piece, bool loop) {
    int filled = 0;
    for (bool rewound = false; filled < kPieceBytes;) {
      const long read = ov_read(&tune, &piece[filled], kPieceBytes - filled, 0, 2, 1, nullptr);
      if (read > 0) {
        filled += static_cast<int>(read);
      } else if (!loop || std::exchange(rewound, true) || ov_pcm_seek(&tune, 0) != 0) {
        break;
      }
    }
    return filled;
  }

  OggVorbis_File tune{};
  bool isOpen;
  std::array<ALuint, kBufferCount> buffers{};
  std::vector<ALuint> spare;
};

/// One voice on the device.
class Channel {
 public:
  Channel(const std::string& file, ALuint effect) {
    alGenSources(1, &source);
    if (IsTune(file)) {
      stream = std::make_unique<Stream>(file);
    } else {
      alSourcei(source, AL_BUFFER, static_cast<ALint>(effect));
    }
  }
  ~Channel() { alDeleteSources(1, &source); }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void Follow(const Mixer::Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    if (!stream) alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    const bool fed = stream && stream->Feed(source, voice.loop);

    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (voice.paused) {
      alSourcePause(source);
    } else if (state == AL_STOPPED ? fed : state != AL_PLAYING) {
      // A stream that has run dry stops, and must be started again.
      alSourcePlay(source);
    }
  }

 private:
  ALuint source = 0;
  std::unique_ptr<Stream> stream;
};

}  // namespace

class SoundDevice::Output {
 public:
  Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
  }
  ~Output() {
    channels.clear();
    for (const auto& [path, effect] : effects) alDeleteBuffers(1, &effect);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Update() {
    for (const auto& clips = Mixer::LoadedClips(); clipsSeen < clips.size(); ++clipsSeen) {
      LoadEffect(*clips[clipsSeen]);
    }
    std::map<std::uint64_t, std::unique_ptr<Channel>> sounding;
    for (const Mixer::Voice& voice : Mixer::Voices()) {
      auto& channel = sounding[voice.id] = std::move(channels[voice.id]);
      if (!channel) {
        channel = std::make_unique<Channel>(Mixer::FileOf(*voice.clip), effects[voice.clip->path]);
      }
      channel->Follow(voice);
    }
    channels = std::move(sounding);
  }

 private:
  void LoadEffect(const AudioClip& clip) {
    const std::string file = Mixer::FileOf(clip);
    if (!file.ends_with(".wav")) return;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
      Log("Cannot read the sound " + file);
      return;
    }
    ALuint& effect = effects[clip.path];
    alGenBuffers(1, &effect);
    alBufferData(effect, FormatFor(format.channels), samples, static_cast<ALsizei>(bytes),
                 format.freq);
    SDL_FreeWAV(samples);
  }

  ALCdevice* device;
  ALCcontext* context;
  std::size_t clipsSeen = 0;
  std::map<std::string, ALuint> effects;
  std::map<std::uint64_t, std::unique_ptr<Channel>> channels;
};

SoundDevice::SoundDevice() {
  ALCdevice* device = OpenDeviceQuietly();
  if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr) {
    output = std::make_unique<Output>(device, context);
    return;
  }
  if (device) alcCloseDevice(device);
  Log("There is no sound device, so the game is silent.");
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Update() {
  if (output) output->Update();
}

}  // namespace platform
