#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace engine {

/// Writes the bone tracks, root motion and events of `clips` as glTF binary: the contents of `Name.clips.glb`.
/// Channels that never change shrink to one sample, rotations to 16 bits an element, and equal channels are shared.
Bytes EncodeClips(std::span<const Clip> clips);

Result<std::vector<Clip>> DecodeClips(std::span<const std::uint8_t> bytes);

}  // namespace engine
