#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/bytes.h"
#include "engine/core/result.h"

namespace engine {

/// How far a clip set may stray from the clips that it was written from.
struct ClipTolerance {
  /// Metres that a bone's position may move, and that a turn of a bone may move the furthest point that the bone
  /// carries. 0 keeps every sample.
  float distance = 0;
  /// Metres from each bone's joint to the furthest point that it carries, by bone. A bone that is not named counts as
  /// a metre long.
  std::map<std::string, float, std::less<>> reaches;
  /// Metres from the root to the furthest point of the body, which a turn of the root motion carries.
  float body = 1;
};

/// Writes the bone tracks, root motion and events of `clips` as glTF binary: the contents of `Name.clips.glb`.
/// Channels that never change shrink to one sample, and equal channels are shared. A channel drops the samples that a
/// straight line between its neighbours gives within the tolerance; rotations keep 16 bits an element, and positions
/// steps of their own range where those are fine enough.
Bytes EncodeClips(std::span<const Clip> clips, const ClipTolerance& tolerance = {});

Result<std::vector<Clip>> DecodeClips(std::span<const std::uint8_t> bytes);

}  // namespace engine
