/*
 * Poses vertices by splitting each bone's transform into a rigid motion, kept as a dual
 * quaternion, and the stretch that is left over. The first bone's scale is taken out as a common
 * size and multiplied back in at the end. `Pose` needs at least one bone and works out all motions
 * before any vertex; the vertices are then posed in pieces, each writing only to its own indices.
 */
#include "engine/render/skin_pose.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/parallel_for.h"

namespace engine {
namespace {

constexpr float kSmallestSize = 1e-6f;
constexpr float kNegligibleStretch = 1e-3f;
constexpr std::size_t kVerticesAPiece = 512;  ///< Fewer would cost more in handing them out than they save.

// The columns are brought to unit length first, since `quat_cast` expects a matrix without scale.
Quat RotationOf(const Mat4& matrix) {
  return glm::quat_cast(
      glm::mat3(glm::normalize(Vec3(matrix[0])), glm::normalize(Vec3(matrix[1])), glm::normalize(Vec3(matrix[2]))));
}

bool IsStretched(const Mat4& stretch) {
  const Mat4 difference = stretch - Mat4(1.0f);
  return glm::length(difference[0]) + glm::length(difference[1]) + glm::length(difference[2]) > kNegligibleStretch;
}

}  // namespace

SkinPose::BoneMotion SkinPose::MotionOf(const BonePlacement& bone, const Mat4& bindPose, float size) {
  const Quat rotation = glm::normalize(bone.rotation * RotationOf(bindPose));
  const Vec3 joint(glm::inverse(bindPose)[3]);
  // Chosen so that the joint lands on its bone: `rotation * joint + shift` is the bone's position
  // divided by `size`.
  const Vec3 shift = Vec3(bone.matrix[3]) / size - rotation * joint;
  const Mat4 undoRigid = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -shift);
  // What remains of the bone's matrix once size, shift and rotation are undone. A bone scaled like
  // the first leaves the identity; with unscaled bind poses, a scale of 3 against a size of 2
  // leaves a scaling by 1.5 about the joint.
  const Mat4 stretch = glm::scale(undoRigid, Vec3(1.0f / size)) * bone.matrix * bindPose;
  return {rotation, Quat(0.0f, shift) * rotation * 0.5f, stretch, IsStretched(stretch)};
}

void SkinPose::Pose(const MeshData& mesh, std::span<const BonePlacement> bones, std::span<const Mat4> bindPoses) {
  // The lower limit keeps the divisions by `size` finite when the first bone is scaled to nothing.
  const float size = std::max(glm::length(Vec3((bones[0].matrix * bindPoses[0])[0])), kSmallestSize);
  _motions.clear();
  for (std::size_t i = 0; i < bones.size(); ++i) _motions.push_back(MotionOf(bones[i], bindPoses[i], size));

  const std::size_t count = mesh.positions.size();
  positions.resize(count);
  normals.resize(count, Vec3(0.0f, 1.0f, 0.0f));
  hair.resize(count, Vec3(0.0f));
  ParallelFor(count, kVerticesAPiece, [&](std::size_t begin, std::size_t end) {
    for (std::size_t v = begin; v < end; ++v) PoseVertex(mesh, v, size);
  });
}

void SkinPose::PoseVertex(const MeshData& mesh, std::size_t v, float size) {
  const Vec4 restPosition(mesh.positions[v], 1.0f);
  const Vec4 restHair(mesh.hair.empty() ? Vec3(0.0f) : mesh.hair[v], 0.0f);
  const Quat& leading = _motions[mesh.joints[v][0]].real;
  Quat real(0.0f, 0.0f, 0.0f, 0.0f), dual = real;
  Vec4 position = restPosition, strand = restHair;
  for (int i = 0; i < Vec4::length(); ++i) {
    const float weight = mesh.weights[v][i];
    if (weight == 0.0f) continue;
    const BoneMotion& motion = _motions[mesh.joints[v][i]];
    // A quaternion and its negative are the same turn, but added at equal weights they would
    // cancel out. Each is therefore flipped to the side of the vertex's first joint.
    const float signedWeight = glm::dot(motion.real, leading) < 0.0f ? -weight : weight;
    real += motion.real * signedWeight;
    dual += motion.dual * signedWeight;
    if (!motion.stretched) continue;
    // Blended as a difference from rest, so unstretched bones can be skipped: a coordinate of 2
    // that is stretched to 3 at weight .25 becomes 2.25.
    position += (motion.stretch * restPosition - restPosition) * weight;
    strand += (motion.stretch * restHair - restHair) * weight;
  }

  const float toUnit = 1.0f / std::max(glm::length(real), kSmallestSize);
  real *= toUnit;
  // Undoes the `shift * rotation * 0.5` of `MotionOf`, which leaves half the shift; hence the
  // doubling below.
  const Quat halfShift = dual * toUnit * glm::conjugate(real);
  const glm::mat3 turn = glm::mat3_cast(real);
  positions[v] = (turn * Vec3(position) + 2.0f * Vec3(halfShift.x, halfShift.y, halfShift.z)) * size;
  // Hair is a direction with w = 0, so it is stretched, turned and sized but never shifted.
  hair[v] = turn * Vec3(strand) * size;
  if (!mesh.normals.empty()) normals[v] = turn * mesh.normals[v];
}

}  // namespace engine
