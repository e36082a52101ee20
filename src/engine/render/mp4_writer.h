#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/image.h"

namespace engine {

struct VideoFormat {
  int width;  ///< Pixels. An odd side gets one more, which repeats its neighbour.
  int height;
  int framesPerSecond;
  int bitRate;  ///< Bits a second, of the picture.
  int keyFrameSeconds;
  int sampleRate;
  int channels;
};

/// Encodes an MP4 file of H.264 and AAC on the caller's thread. After a failure it takes no more; `Close` tells of it.
class Mp4Writer {
 public:
  Mp4Writer(const std::string& path, const VideoFormat& format);
  ~Mp4Writer();

  /// `picture` has the format's size, or is smaller and is brought up to it. Frames count from 0 and must rise; over a
  /// gap, the last picture stays.
  void AddPicture(const Image& picture, int frame);
  /// What lies over every picture that follows, its alpha premultiplied, at the format's size. Only the part that
  /// holds visible pixels is laid over, so a small mark costs next to nothing.
  void SetOverlay(const Image& overlay);
  /// A straight picture brought up to the format's size, with what lies over it laid over, as the video shows it: for
  /// the player to see before deciding on the video. Empty after a failure.
  Image AsShown(const Image& picture) const;
  /// Interleaved, from -1 to 1, and without gaps.
  void AddSound(std::span<const float> samples);
  Result<> Close();

 private:
  class Codecs;

  std::unique_ptr<Codecs> _codecs;
};

}  // namespace engine
