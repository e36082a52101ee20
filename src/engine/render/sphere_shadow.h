#pragma once

#include <experimental/simd>
#include <span>

#include "engine/core/math.h"

// Soft shadows of spheres (centre in xyz, radius in w), for several points at once. Lengths are in metres.

namespace engine {

using Lanes = std::experimental::native_simd<float>;

struct LaneVectors {
  Lanes x, y, z;
};

inline Lanes Saturate(const Lanes& value) { return min(max(value, Lanes(0.0f)), Lanes(1.0f)); }

/// Rises smoothly from 0 to 1 as `t` does.
inline Lanes Smooth(const Lanes& t) {
  const Lanes clamped = Saturate(t);
  return clamped * clamped * (3.0f - 2.0f * clamped);
}

/// How much of the key light reaches the points. The penumbra widens with the distance from the sphere.
inline Lanes KeyVisibility(const LaneVectors& points, const Vec3& toKey, std::span<const Vec4> spheres) {
  constexpr float kContactBlur = 0.01f, kBlurPerMetre = 0.2f, kSmallSphereFade = 0.55f;
  Lanes lit = 1.0f;
  for (const Vec4& sphere : spheres) {
    const Lanes x = sphere.x - points.x, y = sphere.y - points.y, z = sphere.z - points.z;
    const Lanes along = max(x * toKey.x + y * toKey.y + z * toKey.z, Lanes(0.0f));
    const Lanes missSquared = max(x * x + y * y + z * z - along * along, Lanes(0.0f));
    const Lanes blur = kContactBlur + kBlurPerMetre * along;
    if (none_of(along > 0.0f && missSquared < (sphere.w + blur) * (sphere.w + blur))) continue;
    const Lanes sharpness = 1.0f / blur;
    const Lanes covered = Smooth(0.5f - 0.5f * (sqrt(missSquared) - sphere.w) * sharpness);
    lit *= 1.0f - covered * Saturate(along / sphere.w) * Saturate(kSmallSphereFade * sphere.w * sharpness);
  }
  return lit;
}

/// How much of the sky the points see on the side of their normals.
inline Lanes SkyVisibility(const LaneVectors& points, const LaneVectors& normals, std::span<const Vec4> spheres) {
  constexpr float kStrength = 0.62f, kNeverZero = 1e-6f;
  Lanes open = 1.0f;
  for (const Vec4& sphere : spheres) {
    const Lanes x = sphere.x - points.x, y = sphere.y - points.y, z = sphere.z - points.z;
    const Lanes distanceSquared = x * x + y * y + z * z + kNeverZero;
    const Lanes facing = x * normals.x + y * normals.y + z * normals.z;
    open *= 1.0f - kStrength * Saturate(sphere.w * sphere.w * facing / (distanceSquared * sqrt(distanceSquared)));
  }
  return open;
}

}  // namespace engine
