#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace game {

class TransformSearch {
 public:
  /// Depth first, from the root itself.
  static engine::Ref<engine::Node> SearchTransformFromNameInChildren(engine::Node& root, std::string_view name) {
    return root.Search(name);
  }
};

}  // namespace game
