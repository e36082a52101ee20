#include "engine/render/mesh.h"

#include "engine/render/gl.h"

namespace engine {
namespace {

/// Calls `visit(attribute, values, offset)` for the attributes in the order in which they fill the vertex buffer,
/// and returns the buffer's size.
template <class Visitor>
std::size_t ForEachStream(const MeshData& data, Visitor visit) {
  std::size_t offset = 0;
  const auto next = [&](Attribute attribute, const auto& values) {
    if (!values.empty()) visit(attribute, std::span(values), offset);
    offset += std::span(values).size_bytes();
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

}  // namespace

MeshData& Mesh::Edit() {
  ++_revision;
  _bounds = {};
  _uploaded = false;
  _vertexArray.Release();
  return _data;
}

const Bounds& Mesh::LocalBounds() const {
  if (_bounds.IsEmpty()) _bounds = Bounds::Of(_data.positions);
  return _bounds;
}

IndexRange Mesh::SubMeshRange(std::size_t subMesh) const {
  IndexRange range{0, _data.subMeshes[subMesh].indices.size()};
  for (std::size_t i = 0; i < subMesh; ++i) range.first += _data.subMeshes[i].indices.size();
  return range;
}

/// The distant triangles follow all the others.
IndexRange Mesh::DistantRange(std::size_t subMesh) const {
  const std::size_t subMeshes = _data.subMeshes.size();
  IndexRange range{SubMeshRange(subMeshes - 1).first + _data.subMeshes.back().indices.size(),
                   _data.subMeshes[subMesh].distant.size()};
  for (std::size_t i = 0; i < subMesh; ++i) range.first += _data.subMeshes[i].distant.size();
  return range;
}

unsigned Mesh::PrepareVertexArray() const {
  if (!_vertexArray.Exists()) {
    glBindVertexArray(_vertexArray.Name());
    AttachBuffers();
  }
  return _vertexArray.Name();
}

void Mesh::AttachBuffers() const {
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  if (!std::exchange(_uploaded, true)) Upload();
  ForEachStream(_data, []<class T>(Attribute attribute, std::span<const T>, std::size_t offset) {
    PointAttribute(attribute, T::length(), sizeof(T), offset);
  });
  PointAttribute(kRestPositionAttribute, Vec3::length(), sizeof(Vec3), 0);
}

void Mesh::Upload() const {
  glBufferData(GL_ARRAY_BUFFER, ForEachStream(_data, [](auto...) {}), nullptr, GL_STATIC_DRAW);
  ForEachStream(_data, [](Attribute, auto values, std::size_t offset) {
    glBufferSubData(GL_ARRAY_BUFFER, offset, values.size_bytes(), values.data());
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
}

}  // namespace engine
