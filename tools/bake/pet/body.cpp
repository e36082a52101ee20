/*
 * Builds a breed's skin from its sculpt. The constructor meshes the distance field, unwraps the
 * mesh, and fills normals, regions and influences in the order of the surface's points, so that
 * one index fits them all.
 */
#include "bake/pet/body.h"

namespace bake {
namespace {

constexpr float kCell = 0.24f;
constexpr size_t kTriangles = 7600;
constexpr float kFaceRadius = 10;
constexpr float kFaceTexelDensity = 1.7f;

Regions RegionsOf(const Influence& influence) {
  Regions on;
  for (int i = 0; i < kBoneCount; ++i) {
    // Right bones count as their left twins. The tests rely on the order of Bone: the legs must be
    // picked out before the open-ended test for the tail.
    const Bone bone = LeftTwin(static_cast<Bone>(i));
    if (bone >= Bone::LeftArm) {
      on.leg += influence[i];
    } else if (bone == Bone::LeftEar) {
      on.ear += influence[i];
    } else if (bone >= Bone::Tail1) {
      on.tail += influence[i];
    } else {
      (bone == Bone::Head ? on.head : on.torso) += influence[i];
    }
  }
  return on;
}

}  // namespace

Body::Body(const Sculpt& sculpt) : sculpt(sculpt) {
  const Field skin = [&](Vec3 p) { return sculpt.Distance(p); };
  const Field sealed = [&](Vec3 p) { return sculpt.Sealed(p); };
  const Vec3 face = sculpt.FromHead({0, -3, 6.5f});

  const auto magnifyFace = [&](Vec3 p) { return (p - face) * (1 + 2.4f / (1 + glm::distance(p, face) / 5)); };
  surface = MeshField(skin, Sculpt::kLow, Sculpt::kHigh,
                      {.cell = kCell, .triangles = kTriangles, .relaxPasses = 3, .warp = magnifyFace});
  atlas =
      Unwrap(surface, kCoatSize, [&](Vec3 p) { return glm::distance(p, face) < kFaceRadius ? kFaceTexelDensity : 1; });

  influences = SmoothInfluences(sculpt, surface);
  for (const Vec3& p : surface.points) {
    normals.push_back(FieldNormal(sealed, p, 0.2f));
    regions.push_back(RegionsOf(sculpt.InfluenceAt(p)));
  }
}

CoatPoint Body::At(const AtlasTexel& texel) const {
  // A negative weight lies outside the triangle. The position may follow it there, but for the
  // rest (1.2, -0.2, 0) becomes (1, 0, 0), so no region gets a negative share.
  AtlasTexel inside = texel;
  inside.weights = glm::max(texel.weights, 0.0f);
  inside.weights /= inside.weights.x + inside.weights.y + inside.weights.z;
  return {texel.Blend(surface.points), glm::normalize(inside.Blend(normals) + 1e-6f), inside.Blend(regions)};
}

}  // namespace bake
