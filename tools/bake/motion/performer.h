#pragma once

#include "bake/motion/floor_guard.h"
#include "bake/motion/rig.h"
#include "bake/motion/take.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_file.h"

namespace bake {

/// One breed's body, which turns takes into clips for its own bones.
class Performer {
 public:
  /// A skin of this many triangles follows the real one to about a millimetre.
  static constexpr int kSkinTriangles = 3000;

  Performer(const Skeleton& skeleton, CoarseSkin skin);
  Performer(const Performer&) = delete;
  Performer& operator=(const Performer&) = delete;

  const Rig& GetRig() const { return _rig; }

  /// Adds breathing, wagging, footfalls and follow-through, plants the paws and keeps the skin out of the floor.
  engine::Clip Perform(Take take) const;

  /// How far the clip file may let this body's joints stray: a tenth of a millimetre for each bone.
  engine::ClipTolerance Tolerance() const;

 private:
  std::vector<Figure> Act(const Take& take) const;

  CoarseSkin _skin;
  Rig _rig;
  FloorGuard _guard;
};

}  // namespace bake
