/*
 * Derives normals, ray hits and openness from a distance field by sampling it alone.
 */
#include "bake/geometry/distance.h"

namespace bake {

Vec3 FieldNormal(const Field& field, Vec3 p, float step) {
  Vec3 gradient(0);
  // The four corners of a tetrahedron add up to zero, so the field's constant part cancels out.
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    gradient += corner * field(p + corner * step);
  }
  return glm::dot(gradient, gradient) > 1e-20f ? glm::normalize(gradient) : kAxisY;
}

Vec3 CastOntoField(const Field& field, Vec3 from, Vec3 direction) {
  constexpr int kSteps = 48;
  constexpr float kCaution = 0.8f;
  // Short steps allow for overstated distances; head-on to a flat surface, each leaves a fifth:
  // 10, 2, 0.4.
  for (int i = 0; i < kSteps; ++i) from += direction * field(from) * kCaution;
  return from;
}

float FieldOcclusion(const Field& field, Vec3 p, Vec3 normal, float reach) {
  float open = 0;
  for (const float t : {0.15f, 0.35f, 0.65f, 1.0f}) open += Saturate(field(p + normal * t * reach) / (t * reach));
  return open / 4;
}

}  // namespace bake
