/*
 * Loads a binary glTF file into shared meshes and materials, and builds its node tree beneath a
 * scene node on request. Loading splits the decoded data in two: meshes move into parts, while
 * nodes, skins and shadow spheres stay behind and refer to each other by index. Grafting walks the
 * nodes in file order and keeps a list with the same indices, through which parents, bones and
 * spheres are found.
 */
#include "engine/render/model.h"

#include "engine/assets/asset_reader.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

void ReadModelKey(Node& node, const Json& reference, AssetReader& reader) {
  std::shared_ptr<Model> model;
  FieldCodec<std::shared_ptr<Model>>::Read(model, reference, reader);
  if (model) model->GraftOnto(node);
}

// Its initializer runs at program start and makes the key known to templates.
const bool kModelKeyIsRegistered = RegisterNodeKey("model", ReadModelKey);

}  // namespace

ENGINE_ASSET(Model);

Result<std::shared_ptr<Model>> Model::Load(AssetReader& reader) {
  Result<ModelData> data = DecodeGlb(reader.Data());
  if (!data) return data.Failure();
  auto model = std::make_shared<Model>();
  model->_data = *std::move(data);
  for (MeshData& mesh : std::exchange(model->_data.meshes, {})) {
    Part& part = model->_parts.emplace_back();
    for (const SubMesh& subMesh : mesh.subMeshes) {
      const std::string& reference = subMesh.material;
      // Materials are listed in the order of the sub-meshes, and must be gathered before the mesh
      // is moved away below.
      part.materials.push_back(reference.empty() ? Material::Standard("Lit") : reader.Find<Material>(reference));
    }
    // Done on the raw data, since changing the finished mesh through `Edit` would keep it from
    // leaving its triangles to the driver.
    if (mesh.normals.empty()) mesh.ComputeNormals();
    part.mesh = std::make_shared<Mesh>(std::move(mesh));
  }
  return model;
}

void Model::GraftOnto(Node& root) const {
  std::vector<Node*> nodes;
  // A parent must come before its children in the list, as only nodes made so far can be looked
  // up.
  const auto nodeAt = [&](int index) { return index == kNoIndex ? &root : nodes[index]; };
  for (const ModelNode& source : _data.nodes) {
    if (source.parent == kNoIndex && source.name.empty()) {
      // A nameless top node is the root itself, whose pose is left alone. It still takes a place
      // in the list to keep the indices in step.
      nodes.push_back(&root);
      continue;
    }
    Node& node = Node::Create(source.name, nodeAt(source.parent));
    node.SetLayer(root.GetLayer());
    node.SetLocalPose(source.position, source.rotation, source.scale);
    nodes.push_back(&node);
  }
  // Renderers wait until all nodes exist, because a skin may name bones that come later than its
  // own node.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (_data.nodes[i].mesh != kNoIndex) AddRenderer(_data.nodes[i], *nodes[i], nodes);
  }
  for (const ShadowSphere& sphere : _data.shadowSpheres) {
    root.GetOrAdd<ShadowCaster>().AddSphere({nodeAt(sphere.node), sphere.center, sphere.radius});
  }
}

void Model::AddRenderer(const ModelNode& source, Node& node, const std::vector<Node*>& nodes) const {
  Renderer* renderer = nullptr;
  if (source.skin == kNoIndex) {
    renderer = &node.Add<MeshRenderer>();
  } else {
    const SkinData& skin = _data.skins[source.skin];
    std::vector<Ref<Node>> bones;
    for (const int bone : skin.bones) bones.emplace_back(nodes[bone]);
    auto& skinned = node.Add<SkinnedMeshRenderer>();
    skinned.SetSkin(std::move(bones), skin.bindPoses);
    renderer = &skinned;
  }
  renderer->SetMesh(_parts[source.mesh].mesh);
  renderer->SetMaterials(_parts[source.mesh].materials);
}

}  // namespace engine
