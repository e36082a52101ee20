#pragma once

#include <functional>

#include "bake/geometry/shaping.h"

namespace bake {

/// A signed distance: negative inside. It may understate the distance, but should not overstate it by much.
using Field = std::function<float(Vec3)>;

inline float Ellipsoid(Vec3 p, Vec3 radii) {
  const Vec3 scaled = p / radii;
  const float level = glm::length(scaled);
  const float slope = glm::length(scaled / radii);
  return slope > 1e-6f ? level * (level - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

/// The hull of a sphere at `a` and a sphere at `b`.
inline float RoundCone(Vec3 p, Vec3 a, Vec3 b, float radiusA, float radiusB) {
  const float length = glm::distance(a, b);
  const float along = glm::dot(p - a, b - a) / length;
  const float across = std::sqrt(std::max(glm::dot(p - a, p - a) - along * along, 0.0f));
  const float slope = std::clamp((radiusB - radiusA) / length, -0.95f, 0.95f);
  const float t = std::clamp(along + across * slope / std::sqrt(1 - slope * slope), 0.0f, length);
  return std::sqrt(Square(along - t) + Square(across)) - (radiusA + slope * t);
}

/// `half` includes the rounding.
inline float RoundBox(Vec3 p, Vec3 half, float rounding) {
  const Vec3 q = glm::abs(p) - half + rounding;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - rounding;
}

/// A ring around the y axis.
inline float Torus(Vec3 p, float radius, float thickness) {
  return glm::length(Vec2(glm::length(Vec2(p.x, p.z)) - radius, p.y)) - thickness;
}

/// Upright, centred on the origin. The sizes include the rounding.
inline float Cylinder(Vec3 p, float radius, float halfHeight, float rounding) {
  const Vec2 q = Vec2(glm::length(Vec2(p.x, p.z)) - radius, std::abs(p.y) - halfHeight) + rounding;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - rounding;
}

/// The outward direction, measured over `step`: a longer step gives softer shading.
Vec3 FieldNormal(const Field& field, Vec3 p, float step);

/// Marches from outside along the unit `direction` and returns where it meets the surface.
Vec3 CastOntoField(const Field& field, Vec3 from, Vec3 direction);

/// How open a surface point is within `reach`: 1 under a free sky, towards 0 in a crease.
float FieldOcclusion(const Field& field, Vec3 p, Vec3 normal, float reach);

}  // namespace bake
