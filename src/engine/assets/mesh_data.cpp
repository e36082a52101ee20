/*
 * Builds and combines triangle meshes. Vertices live in parallel lists, one for each attribute,
 * and sub-meshes index into them, so the methods that add geometry shift the new indices by the
 * number of vertices already there. Append also keeps the attribute lists equal in length and the
 * triangles facing outwards.
 */
#include "engine/assets/mesh_data.h"

#include <algorithm>

namespace engine {
namespace {

// A vector of zero length has no direction, and dividing by it would give NaN.
Vec3 UnitOrUp(const Vec3& direction) {
  const float length = glm::length(direction);
  return length > 0.0f ? direction / length : Vec3(0.0f, 1.0f, 0.0f);
}

/// Joins one attribute of two meshes that have `count` and `addedCount` vertices.
template <class T>
void Join(std::vector<T>& values, std::size_t count, const std::vector<T>& added, std::size_t addedCount, T neutral) {
  // An attribute that neither mesh has stays empty.
  if (values.empty() && added.empty()) return;
  // Fills in the first mesh if it lacks the attribute. With 4 vertices without uv1 and 3 added
  // with it, the result is 4 neutral values and then the 3.
  values.resize(count, neutral);
  values.insert(values.end(), added.begin(), added.end());
  values.resize(count + addedCount, neutral);
}

}  // namespace

void MeshData::Clear() {
  const auto clear = [](auto&... lists) { (lists.clear(), ...); };
  // Comes first, so that front() below exists even in a mesh that had no sub-mesh.
  subMeshes.resize(1);
  clear(positions, normals, uv0, uv1, colors, joints, weights, hair, custom, subMeshes.front().indices);
}

void MeshData::AddPolygon(std::span<const Vec3> outline) {
  if (subMeshes.empty()) subMeshes.emplace_back();
  const auto first = static_cast<std::uint32_t>(positions.size());
  positions.insert(positions.end(), outline.begin(), outline.end());
  std::vector<std::uint32_t>& indices = subMeshes.back().indices;
  // A fan around the first point: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), each
  // shifted by `first`. Fewer than three points add no triangle.
  for (std::uint32_t i = 2; i < outline.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void MeshData::ComputeNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  for (const SubMesh& subMesh : subMeshes) {
    for (std::size_t i = 0; i + 2 < subMesh.indices.size(); i += 3) {
      const std::uint32_t a = subMesh.indices[i], b = subMesh.indices[i + 1], c = subMesh.indices[i + 2];
      // The cross product is twice as long as the triangle's area, so summing before normalising
      // weights large triangles more.
      const Vec3 areaNormal = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
      for (const std::uint32_t corner : {a, b, c}) normals[corner] += areaNormal;
    }
  }
  for (Vec3& normal : normals) normal = UnitOrUp(normal);
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
  // Both counts are taken before the first Join, which makes `positions` longer.
  const std::size_t count = positions.size(), addedCount = other.positions.size();
  Join(positions, count, other.positions, addedCount, Vec3(0.0f));
  Join(normals, count, other.normals, addedCount, Vec3(0.0f, 1.0f, 0.0f));
  Join(uv0, count, other.uv0, addedCount, Vec2(0.0f));
  Join(uv1, count, other.uv1, addedCount, Vec2(0.0f));
  Join(colors, count, other.colors, addedCount, Vec4(1.0f));
  // Joint numbers are copied unchanged, so both meshes must use the same bone list. The neutral
  // joints and weights bind a vertex wholly to bone 0.
  Join(joints, count, other.joints, addedCount, Joints{});
  Join(weights, count, other.weights, addedCount, Vec4(1.0f, 0.0f, 0.0f, 0.0f));
  Join(hair, count, other.hair, addedCount, Vec3(0.0f));
  Join(custom, count, other.custom, addedCount, Vec4(0.0f));

  const glm::mat3 linear(placement);
  // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2 turns
  // (1, 1, 0) into (0.5, 1, 0) before it is normalised.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (std::size_t i = count; i < positions.size(); ++i) {
    positions[i] = Vec3(placement * Vec4(positions[i], 1.0f));
    if (!normals.empty()) normals[i] = UnitOrUp(forNormals * normals[i]);
    // Not normalised, since the length is the depth of the fur and scales with the mesh.
    if (!hair.empty()) hair[i] = linear * hair[i];
  }

  // A placement that mirrors turns triangles inside out, so two corners of each are swapped back
  // below.
  const bool mirrored = glm::determinant(linear) < 0.0f;
  for (const SubMesh& added : other.subMeshes) {
    auto joined = std::ranges::find(subMeshes, added.material, &SubMesh::material);
    // insert may move the list, so the iterator is taken anew from its result.
    if (joined == subMeshes.end()) joined = subMeshes.insert(joined, SubMesh{{}, added.material});
    // Only triangles from here on are new; those already in the sub-mesh must not be flipped.
    const std::size_t first = joined->indices.size();
    for (const std::uint32_t index : added.indices) joined->indices.push_back(index + count);
    if (!mirrored) continue;
    for (std::size_t i = first; i + 2 < joined->indices.size(); i += 3) {
      std::swap(joined->indices[i + 1], joined->indices[i + 2]);
    }
  }
}

}  // namespace engine
