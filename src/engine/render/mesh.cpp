/*
 * Keeps a mesh's triangles in memory, in the driver's buffers or in both, and moves them between
 * the two. Attaching the buffers uploads the data if it has changed, and that upload may then free
 * the copy in memory. The accessors hide this: asking for the full data reads everything back for
 * good, while asking for the shape fills a separate, smaller cache. One walk over the attributes
 * fixes the buffer's layout for writing as well as reading, so both agree on the offsets as long
 * as the arrays have the same sizes.
 */
#include "engine/render/mesh.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

/// Calls `visit(attribute, values, offset)` for the attributes in the order in which they fill the vertex buffer,
/// the empty ones included, and returns the buffer's size.
template <class Data, class Visitor>
std::size_t ForEachStream(Data& data, Visitor visit) {
  // Offsets follow from the current array sizes: with 100 positions and 100 normals of 12 bytes
  // each, normals begin at 1200 and the next attribute at 2400. Arrays must therefore have their
  // full sizes before anything is read back by these offsets.
  std::size_t offset = 0;
  const auto next = [&](Attribute attribute, auto& values) {
    visit(attribute, values, offset);
    offset += values.size() * sizeof(values[0]);
  };
  next(kPositionAttribute, data.positions);
  next(kNormalAttribute, data.normals);
  next(kUv0Attribute, data.uv0);
  next(kUv1Attribute, data.uv1);
  next(kColorAttribute, data.colors);
  next(kHairAttribute, data.hair);
  next(kCustomAttribute, data.custom);
  return offset;
}

template <class T>
void Free(std::vector<T>& values) {
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<T>().swap(values);
}

/// Copies what the driver holds of a buffer into `values`, which has its size.
template <class T>
void ReadBack(unsigned buffer, std::size_t offset, std::vector<T>& values) {
  // Mapping a range of no bytes is an error in OpenGL, so an empty array must not get that far.
  if (values.empty()) return;
  const auto bytes = static_cast<GLsizeiptr>(values.size() * sizeof(T));
  // The copy target is used so that the vertex and index buffer bindings, the latter part of the
  // bound vertex array, stay as they are.
  glBindBuffer(GL_COPY_READ_BUFFER, buffer);
  const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, static_cast<GLintptr>(offset), bytes, GL_MAP_READ_BIT);
  if (!mapped) Fatal("A mesh's triangles could not be read back from the driver");
  std::memcpy(static_cast<void*>(values.data()), mapped, static_cast<std::size_t>(bytes));
  glUnmapBuffer(GL_COPY_READ_BUFFER);
}

}  // namespace

const MeshData& Mesh::Data() const {
  if (_handedOver) TakeBack();
  return _data;
}

const MeshData& Mesh::Shape() const {
  if (!_handedOver) return _data;
  // Empty positions mark a cache that is not filled yet. `Edit` and `TakeBack` empty it again.
  if (_shape.positions.empty() && _vertexCount > 0) {
    _shape.positions.resize(_vertexCount);
    ReadBack(_vertices.Name(), 0, _shape.positions);  // The positions come first in the buffer.
    _shape.subMeshes.resize(_data.subMeshes.size());
    for (std::size_t i = 0; i < _data.subMeshes.size(); ++i) {
      std::vector<std::uint32_t>& indices = _shape.subMeshes[i].indices;
      std::vector<std::uint32_t>& distant = _shape.subMeshes[i].distant;
      indices.resize(_indexCounts[i].first);
      distant.resize(_indexCounts[i].second);
      ReadBack(_indices.Name(), SubMeshRange(i).first * sizeof(GLuint), indices);
      ReadBack(_indices.Name(), DistantRange(i).first * sizeof(GLuint), distant);
    }
  }
  return _shape;
}

MeshData& Mesh::Edit() {
  // Has to come before the caller changes anything, as the driver's copy is the only full one at
  // this point.
  if (_handedOver) TakeBack();
  _shape = {};
  // A revision other than zero also keeps `Upload` from ever handing this mesh's triangles over
  // again.
  ++_revision;
  _bounds = {};
  _pieces.clear();
  _uploaded = false;
  // Without its vertex array, the next `PrepareVertexArray` attaches the buffers anew and so
  // uploads the changed data.
  _vertexArray.Release();
  return _data;
}

const Bounds& Mesh::LocalBounds() const {
  // Empty bounds mean not yet measured. `Data` would read the triangles back here, which is why
  // `HandOver` measures while they are still in memory.
  if (_bounds.IsEmpty()) _bounds = Bounds::Of(Data().positions);
  return _bounds;
}

std::size_t Mesh::IndexCount(std::size_t subMesh) const {
  return _handedOver ? _indexCounts[subMesh].first : _data.subMeshes[subMesh].indices.size();
}

std::size_t Mesh::DistantCount(std::size_t subMesh) const {
  return _handedOver ? _indexCounts[subMesh].second : _data.subMeshes[subMesh].distant.size();
}

IndexRange Mesh::SubMeshRange(std::size_t subMesh) const {
  IndexRange range{0, IndexCount(subMesh)};
  // Sub-meshes lie one after another: with 300, 600 and 90 indices, the third begins at 900.
  for (std::size_t i = 0; i < subMesh; ++i) range.first += IndexCount(i);
  return range;
}

/// The distant triangles follow all the others.
IndexRange Mesh::DistantRange(std::size_t subMesh) const {
  // Needs at least one sub-mesh, as the count is unsigned. With 300 and 600 near indices and 30
  // and 60 distant ones, the second distant range begins at 930.
  const std::size_t last = SubMeshCount() - 1;
  IndexRange range{SubMeshRange(last).first + IndexCount(last), DistantCount(subMesh)};
  for (std::size_t i = 0; i < subMesh; ++i) range.first += DistantCount(i);
  return range;
}

std::span<const Bounds> Mesh::PieceBounds(std::size_t subMesh) const {
  return subMesh < _pieces.size() ? std::span<const Bounds>(_pieces[subMesh]) : std::span<const Bounds>();
}

void Mesh::MeasurePieces() const {
  _pieces.resize(_data.subMeshes.size());
  for (std::size_t i = 0; i < _data.subMeshes.size(); ++i) {
    const std::vector<std::uint32_t>& indices = _data.subMeshes[i].indices;
    std::vector<Bounds>& pieces = _pieces[i];
    pieces.clear();
    // A piece takes 192 indices, so 150 triangles make pieces of 64, 64 and 22. Distant triangles
    // are not measured.
    for (std::size_t first = 0; first < indices.size(); first += 3 * kTrianglesAPiece) {
      Bounds& piece = pieces.emplace_back();
      const std::size_t end = std::min(indices.size(), first + 3 * kTrianglesAPiece);
      for (std::size_t index = first; index < end; ++index) piece.Encapsulate(_data.positions[indices[index]]);
    }
  }
}

unsigned Mesh::PrepareVertexArray() const {
  if (!_vertexArray.Exists()) {
    // The vertex array must be bound first, because it records the index buffer and the attribute
    // pointers that are set next.
    glBindVertexArray(_vertexArray.Name());
    AttachBuffers();
  }
  return _vertexArray.Name();
}

void Mesh::AttachBuffers() const {
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  // Buffers are filled once per change, however many vertex arrays get attached to them. Both must
  // be bound by now, since `Upload` writes to whatever is bound.
  if (!std::exchange(_uploaded, true)) Upload();
  for (const Stream& stream : _streams) {
    PointAttribute(static_cast<Attribute>(stream.attribute), stream.length, stream.size, stream.offset);
  }
  // The rest position reads the same positions as the first attribute, which begin at offset zero.
  PointAttribute(kRestPositionAttribute, Vec3::length(), sizeof(Vec3), 0);
}

void Mesh::Upload() const {
  _streams.clear();
  // The empty visitor makes this walk a mere measurement: it yields the size to reserve, and the
  // parts are filled in below.
  glBufferData(GL_ARRAY_BUFFER, ForEachStream(_data, [](auto&&...) {}), nullptr, GL_STATIC_DRAW);
  ForEachStream(_data, [&]<class T>(Attribute attribute, const std::vector<T>& values, std::size_t offset) {
    // An absent attribute gets no stream, so `AttachBuffers` does not point at it and `TakeBack`
    // does not restore it.
    if (values.empty()) return;
    glBufferSubData(GL_ARRAY_BUFFER, offset, values.size() * sizeof(T), values.data());
    _streams.push_back({attribute, T::length(), sizeof(T), offset});
  });

  std::size_t indexCount = 0;
  for (const SubMesh& subMesh : _data.subMeshes) indexCount += subMesh.indices.size() + subMesh.distant.size();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(GLuint), nullptr, GL_STATIC_DRAW);
  for (std::size_t i = 0; i < _data.subMeshes.size(); ++i) {
    const SubMesh& subMesh = _data.subMeshes[i];
    for (const auto& [range, indices] :
         {std::pair(SubMeshRange(i), &subMesh.indices), std::pair(DistantRange(i), &subMesh.distant)}) {
      glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, range.first * sizeof(GLuint), range.count * sizeof(GLuint),
                      indices->data());
    }
  }
  // Must precede `HandOver`, which frees the positions and indices that this reads.
  MeasurePieces();
  const bool skinned = !_data.joints.empty() || !_data.weights.empty();
  if (_revision == 0 && !skinned && !_keepsData && !_data.positions.empty()) HandOver();
}

/// Only the layout stays: the bounds, the sub-meshes' sizes and materials, and which attributes there are.
void Mesh::HandOver() const {
  // Runs first, while the positions are in memory and `_handedOver` is still false.
  LocalBounds();
  _vertexCount = _data.positions.size();
  _indexCounts.clear();
  for (SubMesh& subMesh : _data.subMeshes) {
    _indexCounts.emplace_back(subMesh.indices.size(), subMesh.distant.size());
    Free(subMesh.indices);
    Free(subMesh.distant);
  }
  ForEachStream(_data, [](Attribute, auto& values, std::size_t) { Free(values); });
  _handedOver = true;
}

void Mesh::TakeBack() const {
  // First every array gets its old size, using the counts noted at the handover. Only then can the
  // offsets be worked out and the contents read into place.
  for (const Stream& stream : _streams) {
    ForEachStream(_data, [&](Attribute attribute, auto& values, std::size_t) {
      if (attribute == stream.attribute) values.resize(_vertexCount);
    });
  }
  for (std::size_t i = 0; i < _data.subMeshes.size(); ++i) {
    _data.subMeshes[i].indices.resize(_indexCounts[i].first);
    _data.subMeshes[i].distant.resize(_indexCounts[i].second);
  }
  _indexCounts.clear();
  _shape = {};
  // From here on the index ranges are computed from the resized arrays, as the counts are gone.
  // The buffers stay valid, so no new upload is needed.
  _handedOver = false;
  _keepsData = true;
  ForEachStream(_data,
                [&](Attribute, auto& values, std::size_t offset) { ReadBack(_vertices.Name(), offset, values); });
  for (std::size_t i = 0; i < _data.subMeshes.size(); ++i) {
    ReadBack(_indices.Name(), SubMeshRange(i).first * sizeof(GLuint), _data.subMeshes[i].indices);
    ReadBack(_indices.Name(), DistantRange(i).first * sizeof(GLuint), _data.subMeshes[i].distant);
  }
}

}  // namespace engine
