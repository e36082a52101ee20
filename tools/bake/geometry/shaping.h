#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace bake {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr Vec3 kAxisX{1, 0, 0};
constexpr Vec3 kAxisY{0, 1, 0};
constexpr Vec3 kAxisZ{0, 0, 1};

inline float Saturate(float x) { return std::clamp(x, 0.0f, 1.0f); }
inline float Square(float x) { return x * x; }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }

/// A smooth step that is 0 at `from` and 1 at `to`, which may come in either order.
inline float Ramp(float from, float to, float x) {
  const float t = Saturate((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}

/// The union of two distances, with a fillet about `blend` wide.
inline float SmoothMin(float a, float b, float blend) {
  if (blend <= 0) return std::min(a, b);
  return std::min(a, b) - Square(std::max(blend - std::abs(a - b), 0.0f)) / (4 * blend);
}

/// The intersection of two distances, with its edge rounded by about `blend`.
inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

/// Folds space onto +x, so that one shape stands for a pair.
inline Vec3 Mirrored(Vec3 p) { return {std::abs(p.x), p.y, p.z}; }

/// Degrees: roll, then pitch, then yaw.
inline Quat Turn(float pitch, float yaw = 0, float roll = 0) {
  return glm::angleAxis(glm::radians(yaw), kAxisY) * glm::angleAxis(glm::radians(pitch), kAxisX) *
         glm::angleAxis(glm::radians(roll), kAxisZ);
}

}  // namespace bake
