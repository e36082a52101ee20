#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace game {

class ObjectSort {
 public:
  /// By the number that ends each name; names without one come last.
  static void NameNumberSort(std::vector<engine::Ref<engine::Node>>& objects);
};

class TransformSearch {
 public:
  /// Depth first, from the root itself.
  static engine::Ref<engine::Node> SearchTransformFromNameInChildren(engine::Node& root, std::string_view name) {
    return root.Search(name);
  }
};

}  // namespace game
