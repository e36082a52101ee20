#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/model_data.h"
#include "engine/render/renderer.h"

namespace engine {

/// "Name.glb" in a bundle, with its materials. A template node takes one in with the key "model".
class Model final : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".glb";
  static Result<std::shared_ptr<Model>> Load(AssetReader& reader);

  /// Gives `root` the model's nodes, renderers and shadow.
  void GraftOnto(Node& root) const;

 private:
  struct Part {
    std::shared_ptr<Mesh> mesh;
    Renderer::MaterialList materials;
  };

  void AddRenderer(const ModelNode& source, Node& node, const std::vector<Node*>& nodes) const;

  ModelData _data;  ///< Its meshes have moved into the parts.
  std::vector<Part> _parts;
};

}  // namespace engine
