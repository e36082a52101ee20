#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

class InteriorUtil {
 public:
  /// By place.
  using Furniture = std::vector<engine::Ref<engine::Node>>;

  /// Loads the furniture of each place and stands it there. A place stays empty when its id is none of
  /// `Master::Interior`, or when its model is missing.
  static void ArrangementInteriors(const std::vector<int>& interiorIds, engine::Callback<void(Furniture)> onArranged);
};

}  // namespace game
