/*
 * Builds models in code and looks up their nodes; the bind poses of a skin come from the same
 * parent-by-parent matrices that give a node's rest pose.
 */
#include "engine/assets/model_data.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ModelData ModelData::FromMesh(MeshData mesh) {
  ModelData model;
  model.meshes.push_back(std::move(mesh));
  model.nodes.emplace_back().mesh = 0;
  return model;
}

int ModelData::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &ModelNode::name);
  return found == nodes.end() ? kNoIndex : static_cast<int>(found - nodes.begin());
}

Mat4 ModelData::RestMatrix(int node) const {
  if (node == kNoIndex) return Mat4(1.0f);
  const ModelNode& rest = nodes[node];
  // A point is scaled first, then turned, then moved, then taken through the parents, up to the
  // identity above a root.
  return glm::scale(glm::translate(RestMatrix(rest.parent), rest.position) * glm::mat4_cast(rest.rotation), rest.scale);
}

int ModelData::AddSkin(std::vector<int> bones) {
  SkinData& skin = skins.emplace_back();
  // The inverse cancels the bone's rest matrix, so a skinned mesh keeps its shape at rest.
  for (const int bone : bones) skin.bindPoses.push_back(glm::inverse(RestMatrix(bone)));
  skin.bones = std::move(bones);
  return static_cast<int>(skins.size()) - 1;
}

}  // namespace engine
