#pragma once

#include <limits>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// A box along the axes. It starts out empty, and takes the size of what it is made to hold.
struct Bounds {
  static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

  static Bounds Of(std::span<const Vec3> points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Encapsulate(point);
    return bounds;
  }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  /// Half the size.
  Vec3 Extents() const { return Size() * 0.5f; }

  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }

  void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
  void Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The box around this one after it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Extents());
  }

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
