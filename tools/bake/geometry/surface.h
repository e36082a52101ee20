#pragma once

#include <vector>

#include "bake/geometry/distance.h"

namespace bake {

/// Welded triangles. The cross product (b - a) x (c - a) of each points outwards.
struct Surface {
  std::vector<Vec3> points;
  std::vector<unsigned> indices;
};

/// Meshes the zero level of `field` on a grid of `cell`. Only cells near the surface cost anything, so the bounds may
/// be generous; whatever reaches beyond them is left open.
Surface SurfaceNets(const Field& field, Vec3 low, Vec3 high, float cell);

/// Reduces the surface to about `triangles`, or fewer than it has until the error would pass `tolerance` (a fraction
/// of its extent). Error is measured on `warp(point)`, so whatever the warp magnifies keeps more detail.
void Simplify(Surface& surface, size_t triangles, const std::function<Vec3(Vec3)>& warp = {}, float tolerance = 1);

/// Evens out slivers by sliding points along the field; creases and rims stay put. `cell` is the meshing grid's.
void Relax(Surface& surface, const Field& field, float cell, int passes);

/// How a field becomes a finished surface: meshed on a grid of `cell`, trimmed, reduced to about `triangles`, and
/// relaxed.
struct Meshing {
  float cell = 1;
  size_t triangles = 0;
  int relaxPasses = 2;
  /// Triangles that it refuses are dropped before the surface is reduced.
  std::function<bool(Vec3, Vec3, Vec3)> keep;
  /// As `Simplify` takes it.
  std::function<Vec3(Vec3)> warp;
};

/// The zero level of `field` within the bounds, meshed as `meshing` says.
Surface MeshField(const Field& field, Vec3 low, Vec3 high, const Meshing& meshing);

/// For each point, the points that share an edge with it.
std::vector<std::vector<unsigned>> Neighbours(const Surface& surface);

}  // namespace bake
