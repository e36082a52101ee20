#pragma once

#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"

namespace engine {

/// Where a bone stands in the world.
struct BonePlacement {
  bool operator==(const BonePlacement&) const = default;

  Mat4 matrix{1.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< Given apart, as a bone that is scaled to nothing has none in its matrix.
};

/// A mesh's vertices in world space, posed with dual quaternions, which keep the volume of a bent haunch. Bones may be
/// scaled, even to nothing: what a bone's scale adds to the first bone's is blended linearly beforehand.
class SkinPose {
 public:
  /// `bones` and `bindPoses` have one entry for each of the skin's bones.
  void Pose(const MeshData& mesh, std::span<const BonePlacement> bones, std::span<const Mat4> bindPoses);

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec3> hair;

 private:
  struct BoneMotion {
    Quat real;
    Quat dual;
    Mat4 stretch;  ///< In the mesh's space.
    bool stretched;
  };

  static BoneMotion MotionOf(const BonePlacement& bone, const Mat4& bindPose, float size);
  void PoseVertex(const MeshData& mesh, std::size_t v, float size);

  std::vector<BoneMotion> _motions;
};

}  // namespace engine
