#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// The triangles of a placed mesh that face up, in world space: where ground shadows can lie.
class ShadowSurface {
 public:
  struct Triangle {
    /// None where the point lies beside the triangle, seen from above.
    std::optional<float> HeightAt(float x, float z) const;

    std::array<Vec3, 3> corners;
    Bounds bounds;
  };

  /// Does nothing unless the mesh or its placement changed. Only `isSolid` sub-meshes count: a glow that lies on the
  /// floor would take the floor's shadow a second time.
  void Update(const Mesh& mesh, const Mat4& placement, const std::function<bool(std::size_t subMesh)>& isSolid);

  const std::vector<Triangle>& Triangles() const { return _triangles; }

  /// Differs between surfaces, and after every change of one.
  int Stamp() const { return _stamp; }

 private:
  const Mesh* _mesh = nullptr;  ///< Only compared.
  int _revision = 0;
  Mat4 _placement{1.0f};
  int _stamp = 0;
  std::vector<Triangle> _triangles;
};

}  // namespace engine
