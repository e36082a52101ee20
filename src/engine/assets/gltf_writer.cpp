/*
 * Turns a ModelData into the bytes of a binary glTF file that DecodeGlb can read back. The
 * Writer's constructor builds the whole document in memory, and Finish serialises it. Vertex,
 * index and bind pose lists are appended to one shared buffer, and the rest of the document refers
 * to them by accessor index. Geometry is mirrored along x on the way out, the same step that the
 * reader takes on the way in.
 */
#include <algorithm>
#include <sstream>

#include "engine/assets/gltf_conventions.h"
#include "engine/assets/model_data.h"

namespace engine {
namespace {

using gltf::Mirrored;

std::vector<double> Numbers(const Vec3& v) { return {v.x, v.y, v.z}; }

class Writer {
 public:
  // The scene and the buffer are made first, as the Add methods write to scenes[0] and buffers[0].
  explicit Writer(const ModelData& model) {
    _file.asset.version = "2.0";
    _file.defaultScene = 0;
    _file.scenes.emplace_back();
    _file.buffers.emplace_back();
    for (const MeshData& mesh : model.meshes) AddMesh(mesh);
    for (const SkinData& skin : model.skins) AddSkin(skin);
    for (const ModelNode& node : model.nodes) AddNode(node);
    if (!model.shadowSpheres.empty()) AddShadowSpheres(model.shadowSpheres);
    // A model without meshes or skins puts nothing in the buffer, and glTF does not allow a buffer
    // of zero bytes.
    if (_file.accessors.empty()) _file.buffers.clear();
  }

  Bytes Finish() const {
    std::ostringstream stream;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, stream, /*prettyPrint=*/false, /*writeBinary=*/true);
    const std::string_view written = stream.view();
    return Bytes(written.begin(), written.end());
  }

 private:
  // Appends the list to the buffer under a view of its own and returns the accessor's index. Four
  // Vec3 take 48 bytes, so in an empty buffer the next view starts at 48. The elements are packed
  // without a stride, which is the only form ReadAccessor takes.
  template <class T>
  int AddAccessor(const std::vector<T>& values, int target, bool normalized = false) {
    std::vector<unsigned char>& data = _file.buffers[0].data;
    tinygltf::BufferView& view = _file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const auto* first = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), first, first + view.byteLength);

    tinygltf::Accessor& accessor = _file.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(_file.bufferViews.size()) - 1;
    accessor.componentType = gltf::kLayout<T>.componentType;
    accessor.type = gltf::kLayout<T>.type;
    accessor.count = values.size();
    accessor.normalized = normalized;
    return static_cast<int>(_file.accessors.size()) - 1;
  }

  /// Colours and normals go in normalised integers.
  template <class T>
  int AddAttribute(std::string_view name, const std::vector<T>& values) {
    if constexpr (std::is_same_v<T, Vec4> || std::is_same_v<T, Vec3>) {
      // The type alone does not decide: WEIGHTS_0 and _CUSTOM are Vec4 as well, and POSITION and
      // _HAIR are Vec3, and all of these stay floats.
      if (name == (std::is_same_v<T, Vec4> ? "COLOR_0" : "NORMAL")) {
        std::vector<decltype(gltf::Packed(T()))> packed;
        for (const T& value : values) packed.push_back(gltf::Packed(value));
        return AddAccessor(packed, TINYGLTF_TARGET_ARRAY_BUFFER, /*normalized=*/true);
      }
    }
    return AddAccessor(values, TINYGLTF_TARGET_ARRAY_BUFFER);
  }

  // Returns the index of the material with this name and adds it on first use, so sub-meshes with
  // the same reference share one entry. An empty reference gets no material, and the reader leaves
  // it empty again.
  int MaterialIndex(const std::string& reference) {
    if (reference.empty()) return kNoIndex;
    const auto place =
        std::ranges::find(_file.materials, reference, &tinygltf::Material::name) - _file.materials.begin();
    // With two materials in the list, a new name gives place 2, which is the index the added entry
    // then has.
    if (place == std::ssize(_file.materials)) _file.materials.emplace_back().name = reference;
    return static_cast<int>(place);
  }

  // Takes a copy, as the mesh is padded and mirrored before it is written. An empty mesh is
  // therefore read back with one vertex and one degenerate triangle.
  void AddMesh(MeshData mesh) {
    // glTF has no empty lists, so a degenerate triangle holds the place of one.
    if (mesh.positions.empty()) mesh.positions.emplace_back(0.0f);
    if (mesh.subMeshes.empty()) mesh.subMeshes.emplace_back();
    for (SubMesh& subMesh : mesh.subMeshes) {
      if (subMesh.indices.empty()) subMesh.indices = {0, 0, 0};
    }
    gltf::Mirror(mesh);

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // The attributes are written once and each primitive copies their accessor indices, so all of
    // them share one set of vertices, as ReadMesh demands.
    gltf::ForEachAttribute(mesh, [&](const char* name, const auto& values) {
      if (!values.empty()) primitive.attributes[name] = AddAttribute(name, values);
    });
    // glTF requires the bounds of the positions. They are taken after the mirroring, so that they
    // describe the coordinates in the file.
    StateExtent(_file.accessors[primitive.attributes["POSITION"]], mesh.positions);

    tinygltf::Mesh& written = _file.meshes.emplace_back();
    for (const SubMesh& subMesh : mesh.subMeshes) {
      primitive.indices = AddAccessor(subMesh.indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      primitive.material = MaterialIndex(subMesh.material);
      written.primitives.push_back(primitive);
      if (subMesh.distant.empty()) continue;
      // The distant triangles follow as a primitive of their own, which other readers draw as the same material.
      tinygltf::Primitive distant = primitive;
      // The mark goes on a copy, so the next sub-mesh does not inherit it. The reader attaches
      // these triangles to the primitive just before, so the two must stay next to each other.
      distant.indices = AddAccessor(subMesh.distant, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      distant.extras = tinygltf::Value(tinygltf::Value::Object{{std::string(gltf::kDistant), tinygltf::Value(true)}});
      written.primitives.push_back(distant);
    }
  }

  // Needs at least one position, which the padding in AddMesh ensures.
  static void StateExtent(tinygltf::Accessor& accessor, const std::vector<Vec3>& positions) {
    Vec3 low = positions.front(), high = low;
    for (const Vec3& position : positions) {
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    accessor.minValues = Numbers(low);
    accessor.maxValues = Numbers(high);
  }

  void AddSkin(SkinData skin) {
    for (Mat4& pose : skin.bindPoses) pose = Mirrored(pose);
    tinygltf::Skin& written = _file.skins.emplace_back();
    written.joints = skin.bones;
    // The target is 0 because bind poses are neither vertex nor index data.
    written.inverseBindMatrices = AddAccessor(skin.bindPoses, 0);
  }

  void AddNode(const ModelNode& node) {
    // Parents must come before their children in model.nodes: at() throws if the parent has not
    // been written yet.
    auto& siblings = node.parent == kNoIndex ? _file.scenes[0].nodes : _file.nodes.at(node.parent).children;
    // The index is the one the node is about to get. This has to happen before emplace_back, which
    // may move the nodes and leave `siblings` dangling.
    siblings.push_back(static_cast<int>(_file.nodes.size()));

    const Quat rotation = Mirrored(node.rotation);
    tinygltf::Node& written = _file.nodes.emplace_back();
    written.name = node.name;
    written.translation = Numbers(Mirrored(node.position));
    written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    // Scale is not mirrored: negating x before and after a scale along the axes cancels out.
    written.scale = Numbers(node.scale);
    written.mesh = node.mesh;
    written.skin = node.skin;
  }

  // Flattens the spheres to node, x, y, z, radius, so two spheres make ten numbers.
  // ReadShadowSpheres takes them apart in the same order.
  void AddShadowSpheres(const std::vector<ShadowSphere>& spheres) {
    tinygltf::Value::Array numbers;
    for (const ShadowSphere& sphere : spheres) {
      numbers.emplace_back(sphere.node);
      for (const double coordinate : Numbers(Mirrored(sphere.center))) numbers.emplace_back(coordinate);
      numbers.emplace_back(double{sphere.radius});
    }
    _file.scenes[0].extras = tinygltf::Value(tinygltf::Value::Object{{gltf::kShadowSpheres, tinygltf::Value(numbers)}});
  }

  // Its lists only grow while the Add methods run, so an index into them stays valid where a
  // reference may not.
  tinygltf::Model _file;
};

}  // namespace

Bytes EncodeGlb(const ModelData& model) { return Writer(model).Finish(); }

}  // namespace engine
