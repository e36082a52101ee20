#pragma once

#include <vector>

#include "bake/geometry/distance.h"
#include "bake/models/language/call.h"
#include "bake/models/mesh/piece.h"

namespace bake::shapes {

/// Shapes that melt into each other, or are carved out of each other, like clay: the inside of a `blend`.
class SoftUnion {
 public:
  explicit SoftUnion(float fillet) : _fillet(fillet) {}

  /// Adds a box, sphere, cylinder, torus or tube, or cuts it away.
  void Add(Call& call, const glm::mat4& placement, Vec3 color);

  Piece Mesh(std::size_t triangles) const;

 private:
  struct Lump {
    Field field;
    Vec3 color;
    bool cuts;
  };

  float Distance(Vec3 point) const;
  Vec3 ColorAt(Vec3 point, float blur) const;

  float _fillet;
  std::vector<Lump> _lumps;
  Bounds _bounds;
};

}  // namespace bake::shapes
