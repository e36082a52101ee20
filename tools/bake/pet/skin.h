#pragma once

#include <array>
#include <vector>

#include "bake/geometry/surface.h"
#include "bake/pet/sculpt.h"

namespace bake {

/// The four bones that move a vertex most. The weights sum to one.
struct BoneWeights {
  std::array<Bone, 4> bones{};
  engine::Vec4 weights{0};
};

/// Which bones own each point of the sculpt's surface, smoothed along its edges.
std::vector<Influence> SmoothInfluences(const Sculpt& sculpt, const Surface& surface);

/// Evens out the influences of a surface's points with their neighbours', so that no edge joins points that the
/// bones pull far apart.
void SmoothAlongEdges(const Surface& surface, std::vector<Influence>& influences, int passes = 4);

/// Hands the head's and the ears' shares on to their finer bones, and keeps the four greatest.
BoneWeights BindPoint(const Sculpt& sculpt, Vec3 p, Influence influence);

struct SkinPoint {
  engine::Vec3 position;  ///< Metres, in the skeleton's rest pose.
  BoneWeights binding;
};

/// A coarse form of the body, which is quick to make and to pose: for touch rays and for measuring clearances.
struct CoarseSkin {
  std::vector<SkinPoint> points;
  std::vector<unsigned> indices;
};

CoarseSkin BuildCoarseSkin(const Breed& breed, int triangles = 1600);

}  // namespace bake
