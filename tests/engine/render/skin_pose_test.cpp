#include "engine/render/skin_pose.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Two bones along y, the second at y = 1. The vertices lie half a metre to the side of that joint: one on each bone,
/// and one shared.
std::vector<Vec3> Posed(const Mat4& body, float bodyYaw, float jointYaw, float jointScale) {
  MeshData mesh;
  mesh.positions.assign(3, Vec3(0.5f, 1, 0));
  mesh.joints.assign(3, Joints{0, 1});
  mesh.weights = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}};
  const Mat4 bindPoses[] = {Mat4(1), Compose(-kUp, Quat(), Vec3(1))};
  const BonePlacement bones[] = {
      {body, Euler(0, bodyYaw, 0)},
      {body * Compose(kUp, Euler(0, jointYaw, 0), Vec3(jointScale)), Euler(0, bodyYaw + jointYaw, 0)}};
  SkinPose pose;
  pose.Pose(mesh, bones, bindPoses);
  return pose.positions;
}

TEST(SkinPose, ATwistedJointKeepsItsThicknessOnAScaledBody) {
  const Mat4 body = Compose({3, 0, 4}, Euler(0, 170, 0), Vec3(2));
  const std::vector<Vec3> posed = Posed(body, 170, 160, 1);
  const float turns[] = {0, 160, 80};
  for (int i = 0; i < 3; ++i) {
    const Vec3 expected(body * Vec4(kUp + Euler(0, turns[i], 0) * Vec3(0.5f, 0, 0), 1));
    EXPECT_LT(glm::distance(posed[i], expected), 1e-4f) << i;
  }
}

TEST(SkinPose, ABoneScaledToNothingDrawsItsVerticesIntoItsJoint) {
  const std::vector<Vec3> posed = Posed(Mat4(1), 0, 0, 0);
  EXPECT_LT(glm::distance(posed[0], Vec3(0.5f, 1, 0)), 1e-5f);
  EXPECT_LT(glm::distance(posed[1], kUp), 1e-5f);
  EXPECT_LT(glm::distance(posed[2], Vec3(0.25f, 1, 0)), 1e-5f);
}

}  // namespace
}  // namespace engine
