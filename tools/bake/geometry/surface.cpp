/*
 * Extracts a triangle mesh from a distance field and refines it in stages that edit one Surface in
 * place. MeshField sets the order: refused triangles go first, so the budget is not spent on them,
 * then reduction, then relaxing, which evens out what remains and draws it back to the field.
 * Trimming and reducing renumber the points, so a table indexed by point lasts only until the next
 * such step.
 */
#include "bake/geometry/surface.h"

#include <meshoptimizer.h>

namespace bake {
namespace {

void DropUnusedPoints(Surface& surface) {
  // Packs the used points in the order that the indices first meet them, rewrites the indices to
  // match and returns how many points remain.
  surface.points.resize(meshopt_optimizeVertexFetch(surface.points.data(), surface.indices.data(),
                                                    surface.indices.size(), surface.points.data(),
                                                    surface.points.size(), sizeof(Vec3)));
}

/// Removes the triangles that `keep` refuses, and the points that only they used.
void KeepTriangles(Surface& surface, const std::function<bool(Vec3, Vec3, Vec3)>& keep) {
  std::vector<unsigned> kept;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const unsigned* corner = &surface.indices[i];
    if (keep(surface.points[corner[0]], surface.points[corner[1]], surface.points[corner[2]])) {
      kept.insert(kept.end(), corner, corner + 3);
    }
  }
  surface.indices = std::move(kept);
  DropUnusedPoints(surface);
}

}  // namespace

void Simplify(Surface& surface, size_t triangles, const std::function<Vec3(Vec3)>& warp, float tolerance) {
  if (surface.indices.size() <= triangles * 3) return;
  // The warp moves a copy. Simplification returns indices into the existing points, so the surface
  // keeps its true positions.
  std::vector<Vec3> measured = surface.points;
  if (warp) std::transform(measured.begin(), measured.end(), measured.begin(), warp);
  std::vector<unsigned>& indices = surface.indices;
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &measured[0].x, measured.size(),
                                  sizeof(Vec3), triangles * 3, tolerance, 0, nullptr));
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), surface.points.size());
  DropUnusedPoints(surface);
}

void Relax(Surface& surface, const Field& field, float cell, int passes) {
  const std::vector<std::vector<unsigned>> rings = Neighbours(surface);
  std::vector<Vec3> normals(surface.points.size());
  for (int pass = 0; pass < passes; ++pass) {
    // Points move from a snapshot, so the result of a pass does not depend on their order.
    const std::vector<Vec3> before = surface.points;
    for (size_t i = 0; i < before.size(); ++i) normals[i] = FieldNormal(field, before[i], cell / 4);
    for (size_t i = 0; i < before.size(); ++i) {
      Vec3 pull(0);
      float flatness = 1;
      for (const unsigned other : rings[i]) {
        pull += (before[other] - before[i]) / static_cast<float>(rings[i].size());
        flatness = std::min(flatness, glm::dot(normals[i], normals[other]));
      }
      // Only the pull across the normal counts. At a flatness of 0.6 or less the point stays, at
      // 0.75 it goes a quarter of the way, and from 0.9 half.
      const Vec3 slid =
          before[i] + (pull - normals[i] * glm::dot(pull, normals[i])) * Ramp(0.6f, 0.9f, flatness) / 2.0f;
      surface.points[i] = slid - normals[i] * std::clamp(field(slid), -cell / 2, cell / 2);
    }
  }
}

Surface MeshField(const Field& field, Vec3 low, Vec3 high, const Meshing& meshing) {
  Surface surface = SurfaceNets(field, low, high, meshing.cell);
  if (meshing.keep) KeepTriangles(surface, meshing.keep);
  Simplify(surface, meshing.triangles, meshing.warp);
  Relax(surface, field, meshing.cell, meshing.relaxPasses);
  return surface;
}

std::vector<std::vector<unsigned>> Neighbours(const Surface& surface) {
  std::vector<std::vector<unsigned>> rings(surface.points.size());
  for (size_t i = 0; i < surface.indices.size(); ++i) {
    // The next corner of the same triangle: 3 leads to 4, and 5 back to 3.
    const size_t next = i - i % 3 + (i + 1) % 3;
    rings[surface.indices[i]].push_back(surface.indices[next]);
  }
  return rings;
}

}  // namespace bake
