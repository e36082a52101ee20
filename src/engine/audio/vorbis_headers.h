#pragma once

#include "engine/core/bytes.h"

namespace engine {

/// Whether `file` is an Ogg stream that begins with the three headers of Vorbis, whole and valid. The sound library
/// keeps part of a stream that it fails to open, so a file is only handed to it once this holds.
bool HasWholeVorbisHeaders(ByteView file);

}  // namespace engine
