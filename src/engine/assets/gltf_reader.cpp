/*
 * Turns the bytes of a binary glTF file into a ModelData, or into an Error that says what is wrong
 * with them. DecodeGlb parses the bytes, then reads meshes, skins, nodes and shadow spheres in
 * that order, because nodes are checked against the meshes and skins, and spheres against the
 * nodes. A check that fails throws from whatever depth it is at, and DecodeGlb catches it.
 * Positions, rotations and bind poses are mirrored along x on the way in, as glTF is right-handed
 * and the engine left-handed.
 */
#include <algorithm>

#include "engine/assets/gltf_reading.h"
#include "engine/assets/model_data.h"

namespace engine {
namespace {

using namespace gltf;

// glTF may leave out a transform, which then arrives as an empty list and takes the fallback.
Vec3 VectorOr(const std::vector<double>& numbers, const Vec3& fallback) {
  return numbers.size() == 3 ? Vec3(numbers[0], numbers[1], numbers[2]) : fallback;
}

/// A float attribute, or one kept in normalised integers.
template <class T>
std::vector<T> ReadAttribute(const tinygltf::Model& file, int index) {
  // The argument carries only a type, the packed form to read. Without the normalised flag a byte
  // of 255 would mean 255 and not 1.0, so such a list is refused.
  const auto unpacked = [&]<class Packed>(Packed) {
    Require(Item(file.accessors, index).normalized, "a list of integers stands for fractions but is not normalised");
    std::vector<T> values;
    for (const Packed& packed : ReadAccessor<Packed>(file, index)) values.push_back(Unpacked(packed));
    return values;
  };
  const int type = Item(file.accessors, index).componentType;
  if constexpr (std::is_same_v<T, Vec4>) {
    // PackedColor and Joints are the same array type, so the layout declared for Joints serves
    // colours too.
    if (type == kLayout<PackedColor>.componentType) return unpacked(PackedColor{});
  } else if constexpr (std::is_same_v<T, Vec3>) {
    if (type == kLayout<PackedNormal>.componentType) return unpacked(PackedNormal{});
  }
  return ReadAccessor<T>(file, index);
}

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
  MeshData mesh;
  const auto& attributes = Item(source.primitives, 0).attributes;
  // Positions are visited first, so each later list is measured against a filled mesh.positions.
  gltf::ForEachAttribute(mesh, [&]<class T>(const char* name, std::vector<T>& values) {
    if (!attributes.contains(name)) return;
    values = ReadAttribute<T>(file, attributes.at(name));
    Require(values.size() == mesh.positions.size(), "a mesh's attributes differ in length");
  });
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // The vertices are read once, from the first primitive, so the indices of the others fit only
    // if they name the same accessors.
    Require(primitive.attributes == attributes, "a mesh's primitives do not share their vertices");
    std::vector<std::uint32_t> indices = ReadAccessor<std::uint32_t>(file, primitive.indices);
    // ReadAccessor refuses an empty list, so there is a largest index to take. With 4 vertices,
    // indices up to 3 pass.
    Require(indices.size() % 3 == 0 && std::ranges::max(indices) < mesh.positions.size(),
            "a triangle names a vertex that does not exist");
    if (primitive.extras.Has(std::string(gltf::kDistant))) {
      // Distant triangles belong to the sub-mesh read just before them, so they cannot come first,
      // and a sub-mesh takes one such list at most.
      Require(!mesh.subMeshes.empty() && mesh.subMeshes.back().distant.empty(), "distant triangles stand alone");
      mesh.subMeshes.back().distant = std::move(indices);
      continue;
    }
    SubMesh& subMesh = mesh.subMeshes.emplace_back();
    subMesh.indices = std::move(indices);
    if (primitive.material != kNoIndex) subMesh.material = Item(file.materials, primitive.material).name;
  }
  // This comes last because it also swaps corners in the index and distant lists, which must be
  // filled by then.
  gltf::Mirror(mesh);
  return mesh;
}

// The bones are node indices. They need no translation, as ReadNodes keeps the file's node order.
SkinData ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source) {
  SkinData skin{source.joints, ReadAccessor<Mat4>(file, source.inverseBindMatrices)};
  Require(skin.bones.size() == skin.bindPoses.size(), "a skin's bones and bind poses differ in number");
  for (const int bone : skin.bones) Require(InRange(file.nodes, bone), "a skin names a node that does not exist");
  for (Mat4& pose : skin.bindPoses) pose = Mirrored(pose);
  return skin;
}

void RequireSkinFits(const MeshData& mesh, const SkinData& skin) {
  Require(!mesh.joints.empty() && !mesh.weights.empty(), "a skinned mesh has no joints or no weights");
  // All four joints of a vertex must be in range, even those whose weight is zero.
  for (const Joints& joints : mesh.joints) {
    Require(std::ranges::max(joints) < skin.bones.size(), "a vertex names a bone that does not exist");
  }
}

void ReadNodes(const tinygltf::Model& file, ModelData& model) {
  // Every node must exist before the loop, because a parent writes its index into children that
  // are filled in later.
  model.nodes.resize(file.nodes.size());
  for (int index = 0; index < std::ssize(file.nodes); ++index) {
    const tinygltf::Node& source = file.nodes[index];
    ModelNode& node = model.nodes[index];
    node.name = source.name;
    node.position = Mirrored(VectorOr(source.translation, Vec3(0.0f)));
    node.scale = VectorOr(source.scale, Vec3(1.0f));
    // glTF stores x, y, z, w, while Quat takes w first.
    if (const auto& q = source.rotation; q.size() == 4) node.rotation = Mirrored(Quat(q[3], q[0], q[1], q[2]));
    node.mesh = source.mesh;
    node.skin = source.skin;
    Require(node.mesh == kNoIndex || InRange(model.meshes, node.mesh), "a node names a mesh that does not exist");
    if (node.skin != kNoIndex) RequireSkinFits(Item(model.meshes, node.mesh), Item(model.skins, node.skin));
    for (const int child : source.children) {
      // Parents stand before their children, so one forward pass meets each parent first, and a
      // cycle is impossible.
      Require(child > index && InRange(model.nodes, child), "a node does not follow its parent");
      model.nodes[child].parent = index;
    }
  }
}

void ReadShadowSpheres(const tinygltf::Value& extras, ModelData& model) {
  if (!extras.Has(gltf::kShadowSpheres)) return;
  const tinygltf::Value& numbers = extras.Get(gltf::kShadowSpheres);
  // Ten numbers give two spheres, starting at 0 and 5. A remainder of fewer than five is ignored.
  for (std::size_t first = 0; first + gltf::kNumbersPerSphere <= numbers.ArrayLen(); first += gltf::kNumbersPerSphere) {
    const auto number = [&](int offset) { return numbers.Get(static_cast<int>(first) + offset).GetNumberAsDouble(); };
    Require(number(0) >= kNoIndex && number(0) < std::ssize(model.nodes), "a shadow names a node that does not exist");
    model.shadowSpheres.push_back(
        {static_cast<int>(number(0)), Mirrored(Vec3(number(1), number(2), number(3))), static_cast<float>(number(4))});
  }
}

}  // namespace

Result<ModelData> DecodeGlb(std::span<const std::uint8_t> bytes) {
  try {
    const tinygltf::Model file = Parse(bytes);
    ModelData model;
    for (const tinygltf::Mesh& mesh : file.meshes) model.meshes.push_back(ReadMesh(file, mesh));
    for (const tinygltf::Skin& skin : file.skins) model.skins.push_back(ReadSkin(file, skin));
    ReadNodes(file, model);
    if (!file.scenes.empty()) ReadShadowSpheres(file.scenes.front().extras, model);
    return model;
  } catch (const std::exception& fault) {
    return Error{std::string("the model is damaged: ") + fault.what()};
  }
}

}  // namespace engine
