#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/core/result.h"

namespace engine {

/// Stands for "none" wherever a model holds a place in one of its lists.
inline constexpr int kNoIndex = -1;

struct ModelNode {
  std::string name;
  int parent = kNoIndex;  ///< Always an earlier node.
  Vec3 position{0.0f};    ///< Local, like the rotation and the scale.
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  int mesh = kNoIndex;
  int skin = kNoIndex;  ///< With a skin, the node's mesh is drawn by a skinned renderer.
};

/// A ball that stands in for part of a model when soft shadows are cast.
struct ShadowSphere {
  int node = kNoIndex;  ///< The node that carries it.
  Vec3 center{0.0f};    ///< In that node's space.
  float radius = 0.0f;
};

struct SkinData {
  std::vector<int> bones;       ///< Nodes, whose names are the bone names. A mesh's joints count in this list.
  std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's space at rest.
};

/// A tree of nodes with meshes and skins, stored as "Name.glb". A template node's "model" grafts the nodes that have
/// no parent as its children, except that a parentless node with an empty name is the template node itself.
struct ModelData {
  /// One unnamed node that draws `mesh`: what most props are.
  static ModelData FromMesh(MeshData mesh);

  int FindNode(std::string_view name) const;

  /// From a node's space to the model's, at rest.
  Mat4 RestMatrix(int node) const;

  /// Adds a skin over `bones` that is bound in the rest pose, and returns its place.
  int AddSkin(std::vector<int> bones);

  std::vector<ModelNode> nodes;
  std::vector<MeshData> meshes;
  std::vector<SkinData> skins;
  std::vector<ShadowSphere> shadowSpheres;
};

/// Writes binary glTF, mirrored in x to make it right-handed.
Bytes EncodeGlb(const ModelData& model);

/// Reads what `EncodeGlb` wrote. Every index in the result is in range.
Result<ModelData> DecodeGlb(std::span<const std::uint8_t> file);

}  // namespace engine
