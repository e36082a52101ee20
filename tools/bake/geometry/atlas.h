#pragma once

#include "bake/geometry/surface.h"

namespace bake {

/// A texture layout for a surface. Points on the border of a chart appear once for each chart.
struct Atlas {
  /// Texels kept clear around each chart: enough for two mip levels.
  static constexpr int kGutter = 4;

  int size = 0;                  ///< Texels along each side.
  std::vector<unsigned> source;  ///< The surface point behind each vertex.
  std::vector<Vec2> uv;          ///< Texel (x, y) of the picture lies at (x, y) / size.
  std::vector<unsigned> indices;
};

/// Grows near-flat charts, projects each along its axis and packs them. `density` gives the relative number of texels
/// for a unit of length at a point, in a few distinct steps: a chart never spans two of them.
Atlas Unwrap(const Surface& surface, int size, const std::function<float(Vec3)>& density = {});

/// Where a texel of an atlas lies on the surface.
struct AtlasTexel {
  int x = 0;
  int y = 0;
  glm::uvec3 corners{0};  ///< Surface points.
  Vec3 weights{0};        ///< Outside 0..1 in a gutter, which continues its nearest triangle and so hides the seam.

  template <class Value>
  Value Blend(const std::vector<Value>& values) const {
    return values[corners.x] * weights.x + values[corners.y] * weights.y + values[corners.z] * weights.z;
  }
};

/// The texels that the charts and their gutters cover in a picture `size` texels square, row by row.
std::vector<AtlasTexel> CoveredTexels(const Atlas& atlas, int size);

}  // namespace bake
