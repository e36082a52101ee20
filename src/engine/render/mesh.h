#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/core/bounds.h"
#include "engine/render/gpu_object.h"

namespace engine {

/// A run of a mesh's indices.
struct IndexRange {
  std::size_t first = 0;
  std::size_t count = 0;
};

/// Triangles to draw. They reach the graphics driver when they are first drawn. A mesh that has never been edited
/// and has no skin then leaves them to the driver alone, keeping only how they are laid out: a scene's scenery is most
/// of what it holds. Asking for them again reads them back, and from then on the mesh keeps them.
class Mesh {
 public:
  explicit Mesh(MeshData data = {}) : _data(std::move(data)) {}

  const MeshData& Data() const;
  /// Its positions and the indices of its sub-meshes, and nothing else. Where the driver alone keeps the triangles,
  /// these are read back once and kept, while the rest stays with the driver.
  const MeshData& Shape() const;
  /// Whether its triangles are held besides the driver's copy.
  bool KeepsData() const { return !_handedOver; }
  std::size_t SubMeshCount() const { return _data.subMeshes.size(); }

  /// For changing the mesh; ask again for each change.
  MeshData& Edit();

  /// Counts the changes, for those who keep something derived from the mesh.
  int Revision() const { return _revision; }

  const Bounds& LocalBounds() const;
  IndexRange SubMeshRange(std::size_t subMesh) const;
  /// Its distant triangles; none if it has none.
  IndexRange DistantRange(std::size_t subMesh) const;

  /// The triangles of a sub-mesh in pieces of `kTrianglesAPiece` in their order, the last one fewer: the box around
  /// each in the mesh's space. A piece wholly out of view need not be drawn. Known once the mesh has been uploaded.
  static constexpr std::size_t kTrianglesAPiece = 64;
  std::span<const Bounds> PieceBounds(std::size_t subMesh) const;

  /// The vertex array that draws the mesh as it is, brought up to date.
  unsigned PrepareVertexArray() const;

  /// Points the bound vertex array at the mesh's buffers, bringing them up to date.
  void AttachBuffers() const;

 private:
  /// One attribute's place in the vertex buffer.
  struct Stream {
    unsigned attribute;
    int length;
    std::size_t size;
    std::size_t offset;
  };

  void Upload() const;
  void MeasurePieces() const;
  void HandOver() const;
  void TakeBack() const;
  std::size_t IndexCount(std::size_t subMesh) const;
  std::size_t DistantCount(std::size_t subMesh) const;

  mutable MeshData _data;
  mutable MeshData _shape;  ///< Read back for `Shape` while the driver holds the triangles.
  int _revision = 0;
  mutable Bounds _bounds;
  mutable bool _uploaded = false;
  mutable bool _handedOver = false;
  mutable bool _keepsData = false;  ///< Once it has been asked for its triangles again.
  mutable std::vector<Stream> _streams;
  mutable std::size_t _vertexCount = 0;
  /// Of each sub-mesh, while only the driver holds the triangles.
  mutable std::vector<std::pair<std::size_t, std::size_t>> _indexCounts;
  mutable std::vector<std::vector<Bounds>> _pieces;  ///< Of each sub-mesh.
  mutable GpuObject _vertexArray{GpuKind::VertexArray};
  mutable GpuObject _vertices{GpuKind::Buffer};
  mutable GpuObject _indices{GpuKind::Buffer};
};

}  // namespace engine
