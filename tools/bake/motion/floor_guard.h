#pragma once

#include <array>
#include <vector>

#include "bake/motion/rig.h"

namespace bake {

/// Where a figure puts a point of the skin.
engine::Vec3 Skinned(const SkinPoint& point, const Skeleton& rest, const Figure& figure);

/// Keeps a breed's skin out of the floor by raising whichever part of it sinks in, and only that part. A script can
/// therefore press a body against the ground, and every breed comes to rest on it.
class FloorGuard {
 public:
  /// `rig` and `skin` must outlive the guard.
  FloorGuard(const Rig& rig, const CoarseSkin& skin);

  Figure Solve(const Controls& pose, Corrections corrections) const;

 private:
  const Rig& _rig;
  const CoarseSkin& _skin;
  std::vector<int> _parts;  ///< For each point of the skin.
  /// What the tail layer turns each tail bone by at the ends and middle of its hardest wag, laid on every posture.
  std::vector<std::array<engine::Quat, kTailBones>> _tailLayerTurns;
};

}  // namespace bake
