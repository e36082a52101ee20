#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

/// The room's furniture places, and the marker that shows which of them is being edited.
class InteriorLocator final : public engine::Component {
 public:
  static constexpr char kBundle[] = "ef_interiainstlocate_new";
  static constexpr char kAsset[] = "ef_interiaInstLocate_new";

  void Declare(engine::Fields& fields) override;
  /// Only the first call counts.
  void Init();
  /// Moves the marker. A place that does not exist is ignored.
  void ChangeTarget(int place);
  /// An empty node at the place, which stays active while the marker is hidden; nothing for no place.
  engine::Ref<engine::Node> GetTransform(int place) const;

 private:
  void Start() override { Init(); }

  std::vector<engine::Ref<engine::Node>> _locator;
  std::vector<engine::Ref<engine::Node>> _objParents;
  int _target = -1;
};

}  // namespace game
