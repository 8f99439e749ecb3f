#include "platform/desktop/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string_view>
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

/// The samples of a tune or of a long effect, read from its file as they are heard.
class Samples {
 public:
  virtual ~Samples() = default;
  virtual bool IsOpen() const = 0;
  virtual ALenum Format() const = 0;
  virtual ALsizei Rate() const = 0;
  /// Up to that many bytes of 16-bit samples; none at the end.
  virtual int Read(char* into, int bytes) = 0;
  virtual bool Rewind() = 0;
};

class Tune final : public Samples {
 public:
  explicit Tune(const std::string& file) : isOpen(ov_fopen(file.c_str(), &tune) == 0) {
    if (!isOpen) Warn("Cannot read the tune " + file);
  }
  ~Tune() override {
    if (isOpen) ov_clear(&tune);
  }
  Tune(const Tune&) = delete;
  Tune& operator=(const Tune&) = delete;

  bool IsOpen() const override { return isOpen; }
  ALenum Format() const override { return FormatFor(ov_info(&tune, -1)->channels); }
  ALsizei Rate() const override { return static_cast<ALsizei>(ov_info(&tune, -1)->rate); }
  int Read(char* into, int bytes) override {
    return static_cast<int>(std::max(0L, ov_read(&tune, into, bytes, 0, 2, 1, nullptr)));
  }
  bool Rewind() override { return ov_pcm_seek(&tune, 0) == 0; }

 private:
  mutable OggVorbis_File tune{};
  bool isOpen;
};

/// A WAV file of 16-bit samples, one or two channels.
class Wave final : public Samples {
 public:
  explicit Wave(const std::string& file) : in(file, std::ios::binary) {
    char riff[12] = {};
    in.read(riff, sizeof riff);
    if (std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE") {
      in.setstate(std::ios::failbit);
    }
    bool formatRead = false;
    while (in && !isOpen) {
      char header[8] = {};
      in.read(header, sizeof header);
      const std::uint32_t size = LittleEndian(header + 4);
      const std::string_view name(header, 4);
      if (!in) break;
      if (name == "fmt " && size >= 16) {
        char format[16] = {};
        in.read(format, sizeof format);
        const std::uint32_t first = LittleEndian(format);
        const int channels = static_cast<int>(first >> 16);
        const int bits = static_cast<int>(LittleEndian(format + 12) >> 16);
        rate = static_cast<ALsizei>(LittleEndian(format + 4));
        formatRead = (first & 0xffff) == 1 && bits == 16 && (channels == 1 || channels == 2);
        format_ = FormatFor(channels);
        frameBytes = 2 * static_cast<std::uint32_t>(channels);
        in.seekg(size - sizeof format + size % 2, std::ios::cur);
      } else if (name == "data" && formatRead) {
        start = in.tellg();
        length = size;
        isOpen = true;
      } else {
        in.seekg(size + size % 2, std::ios::cur);
      }
    }
    if (!isOpen) Warn("Cannot read the sound " + file);
  }

  bool IsOpen() const override { return isOpen; }
  ALenum Format() const override { return format_; }
  ALsizei Rate() const override { return rate; }
  std::uint32_t Bytes() const { return length; }
  int Read(char* into, int bytes) override {
    auto wanted = std::min<std::uint32_t>(static_cast<std::uint32_t>(bytes), length - read);
    wanted -= wanted % frameBytes;
    in.read(into, wanted);
    const auto got = static_cast<std::uint32_t>(in.gcount());
    read += got;
    return static_cast<int>(got);
  }
  bool Rewind() override {
    in.clear();
    read = 0;
    return static_cast<bool>(in.seekg(start));
  }

 private:
  static std::uint32_t LittleEndian(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  }

  std::ifstream in;
  bool isOpen = false;
  ALenum format_ = AL_FORMAT_MONO16;
  ALsizei rate = 0;
  std::uint32_t frameBytes = 2;
  std::streampos start;
  std::uint32_t length = 0;
  std::uint32_t read = 0;
};

/// Samples decoded or read a little ahead of where they are heard.
class Stream {
 public:
  /// A tune starts with one piece, so that no frame decodes much; an effect, whose reading costs
  /// next to nothing, starts with as many as there is room for, so that a slow frame leaves no gap.
  Stream(std::unique_ptr<Samples> from, bool fillAtStart)
      : samples(std::move(from)), piecesAtStart(fillAtStart ? kBufferCount : 1) {
    alGenBuffers(kBufferCount, buffers.data());
    spare.assign(buffers.begin(), buffers.end());
  }
  ~Stream() { alDeleteBuffers(kBufferCount, buffers.data()); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  /// Queues one more piece if there is room (more at the start). True when it has.
  bool Feed(ALuint source, bool loop) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    while (played-- > 0) alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    bool fed = false;
    for (int pieces = std::exchange(piecesAtStart, 1); pieces-- > 0 && !spare.empty();) {
      if (!samples->IsOpen()) break;
      std::array<char, kPieceBytes> piece{};
      const int bytes = Decode(piece, loop);
      if (bytes == 0) break;
      alBufferData(spare.back(), samples->Format(), piece.data(), bytes, samples->Rate());
      alSourceQueueBuffers(source, 1, &spare.back());
      spare.pop_back();
      fed = true;
    }
    return fed;
  }

 private:
  static constexpr int kBufferCount = 12;
  static constexpr int kPieceBytes = 16384;

  int Decode(std::array<char, kPieceBytes>& piece, bool loop) {
    int filled = 0;
    for (bool rewound = false; filled < kPieceBytes;) {
      const int read = samples->Read(&piece[filled], kPieceBytes - filled);
      if (read > 0) {
        filled += read;
      } else if (!loop || std::exchange(rewound, true) || !samples->Rewind()) {
        break;
      }
    }
    return filled;
  }

  std::unique_ptr<Samples> samples;
  int piecesAtStart;
  std::array<ALuint, kBufferCount> buffers{};
  std::vector<ALuint> spare;
};

/// One voice on the device: a tune or a long effect streamed, a short effect from its buffer.
class Channel {
 public:
  Channel(const std::string& file, const ALuint* effect) {
    alGenSources(1, &source);
    if (effect) {
      alSourcei(source, AL_BUFFER, static_cast<ALint>(*effect));
    } else if (IsTune(file)) {
      stream = std::make_unique<Stream>(std::make_unique<Tune>(file), false);
    } else {
      stream = std::make_unique<Stream>(std::make_unique<Wave>(file), true);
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
        const auto held = effects.find(voice.clip->path);
        channel = std::make_unique<Channel>(Mixer::FileOf(*voice.clip),
                                            held == effects.end() ? nullptr : &held->second);
      }
      channel->Follow(voice);
    }
    channels = std::move(sounding);
  }

 private:
  /// Up to about three quarters of a second at 44.1 kHz, an effect is held whole, for it may sound
  /// many times at once. A longer one is read from its file as it plays.
  static constexpr std::uint32_t kLongestHeldBytes = 65536;

  /// A short effect is kept in a buffer; one that cannot be read, as silence.
  void LoadEffect(const AudioClip& clip) {
    const std::string file = Mixer::FileOf(clip);
    if (!file.ends_with(".wav")) return;
    Wave wave(file);
    if (wave.IsOpen() && wave.Bytes() > kLongestHeldBytes) return;
    ALuint& effect = effects[clip.path];
    std::vector<char> samples(wave.Bytes());
    const int bytes =
        wave.IsOpen() ? wave.Read(samples.data(), static_cast<int>(samples.size())) : 0;
    if (bytes == 0) return;
    alGenBuffers(1, &effect);
    alBufferData(effect, wave.Format(), samples.data(), bytes, wave.Rate());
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
  Warn("There is no sound device, so the game is silent.");
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Update() {
  if (output) output->Update();
}

}  // namespace platform
