#pragma once

#include <cstddef>

#include "engine/assets/mesh_data.h"
#include "engine/core/bounds.h"
#include "engine/render/gpu_object.h"

namespace engine {

/// A run of a mesh's indices.
struct IndexRange {
  std::size_t first = 0;
  std::size_t count = 0;
};

/// Triangles to draw. They reach the graphics driver when they are first drawn.
class Mesh {
 public:
  explicit Mesh(MeshData data = {}) : _data(std::move(data)) {}

  const MeshData& Data() const { return _data; }

  /// For changing the mesh; ask again for each change.
  MeshData& Edit();

  /// Counts the changes, for those who keep something derived from the mesh.
  int Revision() const { return _revision; }

  const Bounds& LocalBounds() const;
  IndexRange SubMeshRange(std::size_t subMesh) const;
  /// Its distant triangles; none if it has none.
  IndexRange DistantRange(std::size_t subMesh) const;

  /// The vertex array that draws the mesh as it is, brought up to date.
  unsigned PrepareVertexArray() const;

  /// Points the bound vertex array at the mesh's buffers, bringing them up to date.
  void AttachBuffers() const;

 private:
  void Upload() const;

  MeshData _data;
  int _revision = 0;
  mutable Bounds _bounds;
  mutable bool _uploaded = false;
  mutable GpuObject _vertexArray{GpuKind::VertexArray};
  mutable GpuObject _vertices{GpuKind::Buffer};
  mutable GpuObject _indices{GpuKind::Buffer};
};

}  // namespace engine
