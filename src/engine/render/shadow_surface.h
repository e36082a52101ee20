#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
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
  /// The indices of those `Triangles` that may lie within `area` seen from above, in their order: the rest lie
  /// beside it. Valid until the next call.
  std::span<const std::uint32_t> Near(const Bounds& area) const;

  /// Differs between surfaces, and after every change of one.
  int Stamp() const { return _stamp; }

 private:
  /// Files the triangles in the grid, once they have stood as they are for a few looks.
  void FileInGrid() const;
  /// The square of the grid that holds the point, or the nearest one.
  Int2 Square(Vec2 point) const;

  const Mesh* _mesh = nullptr;  ///< Only compared.
  int _revision = 0;
  Mat4 _placement{1.0f};
  int _stamp = 0;
  std::vector<Triangle> _triangles;
  mutable bool _filed = false;
  mutable int _unfiledLooks = 0;  ///< Since the last change, while it is not filed.
  /// The triangles over each square of a grid on the ground, `_cellsAcross` by `_cellsDeep` of `_cell` metres from
  /// `_corner`: each square's run of `_inCells` begins at its entry of `_cellStarts`.
  mutable Vec2 _corner{0.0f};
  mutable float _cell = 1.0f;
  mutable int _cellsAcross = 0, _cellsDeep = 0;
  mutable std::vector<std::uint32_t> _cellStarts, _inCells;
  mutable std::vector<std::uint32_t> _near;
};

}  // namespace engine
