#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/assets/mesh_data.h"

/// What the model writer and reader agree on. Each mirroring is its own inverse.
namespace engine::gltf {

/// In the scene's extras: five numbers for each sphere (node, x, y, z, radius).
inline constexpr const char* kShadowSpheres = "shadowSpheres";
/// In a primitive's extras: it holds the distant triangles of the primitive before it.
inline constexpr const char* kDistant = "distant";
inline constexpr std::size_t kNumbersPerSphere = 5;

/// Calls `visit(name, values)` for each attribute of `mesh`, positions first.
template <class Visitor>
void ForEachAttribute(MeshData& mesh, Visitor visit) {
  visit("POSITION", mesh.positions);
  visit("NORMAL", mesh.normals);
  visit("TEXCOORD_0", mesh.uv0);
  visit("TEXCOORD_1", mesh.uv1);
  visit("COLOR_0", mesh.colors);
  visit("JOINTS_0", mesh.joints);
  visit("WEIGHTS_0", mesh.weights);
  visit("_HAIR", mesh.hair);
  visit("_CUSTOM", mesh.custom);
}

inline Vec3 Mirrored(const Vec3& v) { return {-v.x, v.y, v.z}; }

inline Quat Mirrored(const Quat& q) { return {q.w, q.x, -q.y, -q.z}; }

inline Mat4 Mirrored(const Mat4& m) {
  Mat4 mirror(1.0f);
  mirror[0][0] = -1.0f;
  return mirror * m * mirror;
}

inline void Mirror(MeshData& mesh) {
  for (std::vector<Vec3>* vectors : {&mesh.positions, &mesh.normals, &mesh.hair}) {
    for (Vec3& v : *vectors) v = Mirrored(v);
  }
  for (SubMesh& subMesh : mesh.subMeshes) {
    for (std::vector<std::uint32_t>* indices : {&subMesh.indices, &subMesh.distant}) {
      for (std::size_t i = 0; i + 2 < indices->size(); i += 3) std::swap((*indices)[i + 1], (*indices)[i + 2]);
    }
  }
}

/// glTF's codes for an element of type `T`.
struct Layout {
  int componentType;
  int type;
};

template <class T>
inline constexpr Layout kLayout{};
template <>
inline constexpr Layout kLayout<Vec2>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2};
template <>
inline constexpr Layout kLayout<Vec3>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3};
template <>
inline constexpr Layout kLayout<Vec4>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4};
template <>
inline constexpr Layout kLayout<Mat4>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4};
template <>
inline constexpr Layout kLayout<Joints>{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4};
template <>
inline constexpr Layout kLayout<std::uint32_t>{TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR};

/// Colours and normals are kept in normalised integers, as glTF allows: a colour in bytes, which moves a vertex by
/// half a step of the display at most, and a normal in 16 bits an element.
using PackedColor = std::array<std::uint8_t, 4>;
using PackedNormal = std::array<std::int16_t, 3>;
inline constexpr float kColorUnit = 255;
inline constexpr float kNormalUnit = 32767;
template <>
inline constexpr Layout kLayout<PackedNormal>{TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_TYPE_VEC3};

inline PackedColor Packed(const Vec4& color) {
  const Vec4 steps = glm::round(glm::clamp(color, 0.0f, 1.0f) * kColorUnit);
  return {static_cast<std::uint8_t>(steps.r), static_cast<std::uint8_t>(steps.g), static_cast<std::uint8_t>(steps.b),
          static_cast<std::uint8_t>(steps.a)};
}
inline Vec4 Unpacked(const PackedColor& color) { return Vec4(color[0], color[1], color[2], color[3]) / kColorUnit; }

inline PackedNormal Packed(const Vec3& normal) {
  const Vec3 steps = glm::round(glm::clamp(normal, -1.0f, 1.0f) * kNormalUnit);
  return {static_cast<std::int16_t>(steps.x), static_cast<std::int16_t>(steps.y), static_cast<std::int16_t>(steps.z)};
}
inline Vec3 Unpacked(const PackedNormal& normal) {
  return glm::max(Vec3(normal[0], normal[1], normal[2]) / kNormalUnit, Vec3(-1));
}

}  // namespace engine::gltf
