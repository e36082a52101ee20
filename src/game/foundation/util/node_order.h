#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

class ObjectSort {
 public:
  /// By the number that ends each name; names without one come last.
  static void NameNumberSort(std::vector<engine::Ref<engine::Node>>& objects);
};

}  // namespace game
