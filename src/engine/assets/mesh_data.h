#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The triangles that one material draws. Sub-meshes share the mesh's vertices, and may repeat each other's
/// triangles (a coat and its fur do).
struct SubMesh {
  /// Three to a triangle (a, b, c), whose front is the side that cross(b - a, c - a) points to.
  std::vector<std::uint32_t> indices;
  /// A material reference: "bundle:Name", or "Name" in the model's bundle. Empty for plain lit vertex colour.
  std::string material;
  /// The same surface in fewer triangles of the same vertices, drawn instead where it is small on the screen; often
  /// empty. A fur's shells have one, as each of them draws every triangle again.
  std::vector<std::uint32_t> distant;
};

/// Four places in the skin's bone list.
using Joints = std::array<std::uint8_t, 4>;

/// Triangles in the engine's space: left-handed, y up, z forward, metres. Every attribute but `positions` may be
/// empty; otherwise it has one entry for each position.
struct MeshData {
  /// Leaves one empty sub-mesh and keeps the memory, for a mesh that is built anew every frame.
  void Clear();

  /// Adds the positions of a convex outline, and its triangles to the last sub-mesh.
  void AddPolygon(std::span<const Vec3> outline);

  /// Gives each vertex the area-weighted normal of the triangles that use it.
  void ComputeNormals();

  /// Adds the triangles of `other`, moved by `placement`. Sub-meshes of the same material are joined, and an
  /// attribute that only one side has is filled with its neutral value.
  void Append(const MeshData& other, const Mat4& placement = Mat4(1.0f));

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv0;  ///< (0, 0) is the top left of the picture.
  std::vector<Vec2> uv1;
  /// Display-space tint, 0..1. Alpha is openness to the sky: 1 in the open, 0 deep in a crease. White if empty.
  std::vector<Vec4> colors;
  std::vector<Joints> joints;
  std::vector<Vec4> weights;  ///< They add up to 1.
  std::vector<Vec3> hair;     ///< From the skin to the outermost fur shell; turned with the bones.
  std::vector<Vec4> custom;   ///< Passed to the shader untouched.
  std::vector<SubMesh> subMeshes;
};

}  // namespace engine
