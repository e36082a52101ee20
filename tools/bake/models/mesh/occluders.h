#pragma once

#include <cstdint>
#include <vector>

#include "bake/models/mesh/piece.h"

namespace bake::shapes {

/// The triangles that keep light out of a model's creases, in a tree of boxes for casting rays.
class Occluders {
 public:
  /// Only what lies within `reach` of a point darkens it, and the less the farther it is.
  Occluders(const std::vector<const Piece*>& pieces, float reach);

  /// Writes the openness of each vertex. Where it changes faster than the triangles can show, they are split, down
  /// to edges of `finestEdge`; flat and evenly lit stretches stay coarse.
  void Shade(Piece& piece, float finestEdge) const;

  /// From 0 (enclosed) to 1 (nothing within reach).
  float OpennessAt(Vec3 point, Vec3 normal) const;

 private:
  struct Triangle {
    Vec3 corner, edgeA, edgeB;

    Vec3 Center() const { return corner + (edgeA + edgeB) / 3.0f; }
    /// How far along the ray it is hit, or `limit` if not sooner.
    float Hit(Vec3 origin, Vec3 direction, float limit) const;
  };

  /// A leaf holds `count` triangles from `first`. Otherwise the children are the next branch and the one at `first`.
  struct Branch {
    Bounds bounds;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  void Grow(std::uint32_t first, std::uint32_t count);
  /// How much light a ray finds, from 0 to 1.
  float Cast(Vec3 origin, Vec3 direction) const;

  float _reach;
  std::vector<Triangle> _triangles;
  std::vector<Branch> _branches;
};

}  // namespace bake::shapes
