#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// A tree of nodes to make copies of. docs/content.md describes the file.
class Template : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".template.json";
  static Result<std::shared_ptr<Template>> Load(AssetReader& reader);

  explicit Template(std::string name);
  ~Template() override;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  /// Never active, so none of its hooks run. Everyone shares it: read it, and change only copies.
  Node& Root() const { return *_root; }

  /// Every template that is loaded now, oldest first.
  static std::span<const Template* const> Loaded();

 protected:
  Result<> Read(AssetReader& reader);

 private:
  Ref<Node> _root;
};

inline Node& Instantiate(const Template& original, Node* parent = nullptr) {
  return Instantiate(original.Root(), parent);
}

inline Node& Instantiate(const Template& original, Vec3 position, Quat rotation, Node* parent = nullptr) {
  return Instantiate(original.Root(), position, rotation, parent);
}

/// Lets a higher layer add a key to the nodes of templates, as drawing adds "model". `read` runs before the node's
/// components and children are made.
using NodeKeyReader = void (*)(Node& node, const Json& value, AssetReader& reader);
bool RegisterNodeKey(std::string_view key, NodeKeyReader read);

}  // namespace engine
