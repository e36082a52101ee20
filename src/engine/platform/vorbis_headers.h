#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/bytes.h"

namespace engine {

/// What a sound file is, as its headers and its last page say.
struct VorbisStream {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;  ///< The position of the stream's last page, which ends its last sample.
};

/// Nothing unless `file` is an Ogg stream that begins with the three headers of Vorbis, whole and valid.
std::optional<VorbisStream> ReadVorbisHeaders(ByteView file);

/// Whether a decoder can be set up from the headers as well, which is most of the work of opening the file. The sound
/// library keeps part of a stream that it fails to open, so a file is only handed to it once this holds.
bool CanDecodeVorbis(ByteView file);

}  // namespace engine
