#pragma once

#include "bake/pet/sculpt.h"

namespace bake {

/// A vertex of the parts that the eye material draws. It is rigid on one bone.
struct FaceVertex {
  Vec3 position;  ///< Centimetres, in the bind pose.
  Vec3 normal;
  Bone bone;
  Vec3 color{1};
  float gloss = 0;
  /// For an eye: the place in the unit disc of the lids' opening, x pointing away from the nose. For a whisker: x from
  /// -1 to 1 across it, y from 1 at its root to 2 at its tip.
  Vec2 lidDisc{0};
  float side = 0;  ///< For an eye: -1 left, +1 right.
};

/// Eyes, nose, tongue, teeth and whiskers.
struct FaceParts {
  std::vector<FaceVertex> vertices;
  std::vector<unsigned> indices;
};

FaceParts BuildFaceParts(const Sculpt& sculpt);

}  // namespace bake
