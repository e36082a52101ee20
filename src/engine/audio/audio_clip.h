#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"

namespace engine {

/// A sound, mono or stereo. A frame is one sample of each channel.
class AudioClip final : public Asset {
 public:
  /// The samples of one playing, decoded as it comes to them, so that a long tune starts at once. Only the last few
  /// stretches are held, however long the tune; going back, as a loop does, decodes it again from its start.
  class Samples {
   public:
    explicit Samples(std::shared_ptr<const AudioClip> clip);
    ~Samples();

    /// Left and right; silence beyond the end.
    Vec2 At(int frame);
    /// How many decoded frames are held.
    int HeldFrames() const;

   private:
    struct Decoder;

    std::shared_ptr<const AudioClip> _clip;
    std::unique_ptr<Decoder> _decoder;
    std::vector<std::int16_t> _decoded;  ///< From `_firstHeld` on.
    int _firstHeld = 0;
  };

  static constexpr std::string_view kSuffix = ".ogg";
  static Result<std::shared_ptr<AudioClip>> Load(AssetReader& reader);
  /// From Ogg Vorbis. The file is kept, and shared with whoever else holds it.
  static Result<std::shared_ptr<AudioClip>> Decode(std::shared_ptr<const Bytes> file);
  /// Interleaved, -1 to 1.
  static std::shared_ptr<AudioClip> FromSamples(std::span<const float> samples, int channels, int sampleRate);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  int FrameCount() const { return _frameCount; }
  /// In seconds.
  float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }

 private:
  /// Whether the file's decoder can be set up, which is found out when it first plays: it is most of the work of
  /// opening the file. One that cannot stays silent.
  bool CanDecode() const;

  std::shared_ptr<const Bytes> _file;
  mutable std::once_flag _checked;
  mutable bool _decodes = false;
  std::vector<std::int16_t> _raw;  ///< In place of a file.
  int _channels = 1;
  int _sampleRate = 1;
  int _frameCount = 0;
};

}  // namespace engine
