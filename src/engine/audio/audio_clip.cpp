#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <cstring>

#include "engine/assets/asset_reader.h"
#include "engine/platform/vorbis_headers.h"

namespace engine {
namespace {

constexpr float kFullScale = 32767;
constexpr int kChunkFrames = 2048;
/// What a playing holds: the stretch being played and the one before it, which its interpolation may still read.
constexpr int kHeldChunks = 2;
constexpr int kLongestClipFrames = 1 << 26;

std::int16_t Quantise(float sample) { return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale); }

/// A sound file that is read from memory.
class SoundFile {
 public:
  explicit SoundFile(ByteView bytes) : _bytes(bytes) {
    SF_VIRTUAL_IO io{.get_filelen = Length, .seek = Seek, .read = Read, .tell = Tell};
    _file = sf_open_virtual(&io, SFM_READ, &info, this);
  }
  SoundFile(const SoundFile&) = delete;
  ~SoundFile() {
    if (_file) sf_close(_file);
  }

  SNDFILE* Get() const { return _file; }

  SF_INFO info{};

 private:
  static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self)._bytes); }
  static sf_count_t Tell(void* self) { return Of(self)._position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    return Of(self)._position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
  }

  static sf_count_t Read(void* into, sf_count_t wanted, void* self) {
    const sf_count_t count = std::min(wanted, Length(self) - Tell(self));
    if (count > 0) std::memcpy(into, Of(self)._bytes.data() + Tell(self), count);
    Of(self)._position += count;
    return count;
  }

  ByteView _bytes;
  sf_count_t _position = 0;
  SNDFILE* _file = nullptr;
};

}  // namespace

ENGINE_ASSET(AudioClip);

Result<std::shared_ptr<AudioClip>> AudioClip::Load(AssetReader& reader) { return Decode(reader.SharedData()); }

Result<std::shared_ptr<AudioClip>> AudioClip::Decode(std::shared_ptr<const Bytes> file) {
  // The headers, and where the last page ends, tell all that is needed before the sound plays: setting up a decoder
  // waits until then.
  const std::optional<VorbisStream> stream = ReadVorbisHeaders(*file);
  if (!stream) return Error{"its Ogg Vorbis headers are missing or damaged"};
  if (stream->channels < 1 || stream->channels > 2 || stream->sampleRate <= 0 || stream->frames <= 0 ||
      stream->frames > kLongestClipFrames) {
    return Error{"it is no mono or stereo sound"};
  }
  auto clip = std::make_shared<AudioClip>();
  clip->_file = std::move(file);
  clip->_channels = stream->channels;
  clip->_sampleRate = stream->sampleRate;
  clip->_frameCount = static_cast<int>(stream->frames);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  std::ranges::transform(samples, std::back_inserter(clip->_raw), Quantise);
  clip->_channels = channels;
  clip->_sampleRate = sampleRate;
  clip->_frameCount = static_cast<int>(samples.size()) / channels;
  return clip;
}

struct AudioClip::Samples::Decoder : SoundFile {
  using SoundFile::SoundFile;
};

bool AudioClip::CanDecode() const {
  std::call_once(_checked, [this] { _decodes = CanDecodeVorbis(*_file); });
  return _decodes;
}

AudioClip::Samples::Samples(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

AudioClip::Samples::~Samples() = default;

Vec2 AudioClip::Samples::At(int frame) {
  if (frame >= _clip->_frameCount) return {};
  const int channels = _clip->_channels;
  if (!_clip->_file) {
    const size_t first = static_cast<size_t>(frame) * channels;
    return Vec2(_clip->_raw[first], _clip->_raw[first + channels - 1]) / kFullScale;
  }

  if (!_decoder || frame < _firstHeld) {
    if (!_clip->CanDecode()) return {};
    _decoder = std::make_unique<Decoder>(*_clip->_file);
    _decoded.clear();
    _decoded.reserve(static_cast<size_t>(kHeldChunks) * kChunkFrames * channels);
    _firstHeld = 0;
  }
  // Far ahead, as after a stretch that played without being heard, the decoder seeks rather than decoding all between.
  const int chunkOfFrame = frame / kChunkFrames * kChunkFrames;
  if (chunkOfFrame > _firstHeld + HeldFrames() + kChunkFrames && _decoder->Get()) {
    _decoded.clear();
    _firstHeld = chunkOfFrame;
    // Where the seek fails, the decoder starts again and decodes the way there.
    if (sf_seek(_decoder->Get(), chunkOfFrame, SEEK_SET) != chunkOfFrame) {
      _decoder = std::make_unique<Decoder>(*_clip->_file);
      _firstHeld = 0;
    }
  }
  while (frame >= _firstHeld + HeldFrames()) {
    if (HeldFrames() >= kHeldChunks * kChunkFrames) {
      _decoded.erase(_decoded.begin(), _decoded.begin() + static_cast<std::ptrdiff_t>(kChunkFrames) * channels);
      _firstHeld += kChunkFrames;
    }
    // A damaged stretch stays silent, and so does what a damaged file claims beyond the sound that it holds, and a
    // file that the decoder reads with other channels than its headers gave.
    float chunk[kChunkFrames * 2];
    const bool readable = _decoder->Get() && _decoder->info.channels == channels;
    const auto read = readable ? std::max<sf_count_t>(0, sf_readf_float(_decoder->Get(), chunk, kChunkFrames)) : 0;
    std::transform(chunk, chunk + read * channels, std::back_inserter(_decoded), Quantise);
    _decoded.resize(_decoded.size() + static_cast<size_t>(kChunkFrames - read) * channels);
  }

  const size_t first = static_cast<size_t>(frame - _firstHeld) * channels;
  return Vec2(_decoded[first], _decoded[first + channels - 1]) / kFullScale;
}

int AudioClip::Samples::HeldFrames() const { return static_cast<int>(_decoded.size()) / _clip->_channels; }

}  // namespace engine
