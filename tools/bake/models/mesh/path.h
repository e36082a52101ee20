#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bake/geometry/shaping.h"

namespace bake::shapes {

/// Points joined by straight lines. The fourth component (a tube's radius) is carried along but is not a distance.
struct Path {
  /// Replaces each corner by an arc that starts `reach` before it, or half-way along a shorter side.
  Path Rounded(float reach, float tolerance) const;

  /// A curve through all the points that strays at most about `tolerance` from the true one.
  Path Smoothed(float tolerance) const;

  /// The neighbours of a point; at an open end, the point itself.
  Vec4 Before(std::size_t index) const;
  Vec4 After(std::size_t index) const;

  std::vector<Vec4> points;
  bool closed = false;
};

/// How many straight steps an arc of `degrees` needs to stay within `tolerance` of a circle of `radius`.
int ArcSteps(float radius, float degrees, float tolerance);

/// Positive when the outline runs from +x towards +y.
float SignedArea(const std::vector<Vec2>& outline);

/// Cuts an outline of positive area that does not cross itself into triangles.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace bake::shapes
