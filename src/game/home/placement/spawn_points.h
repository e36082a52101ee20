#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

/// Where a pet is put down in the room.
struct SpawnPoint {
  void Place(engine::Node& pet) const {
    pet.SetPosition(pos);
    pet.SetRotation(rot);
  }

  engine::Vec3 pos;
  engine::Quat rot;
};

/// Lists the nodes that mark those places, by pet index.
class SpawnPoints final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  const std::vector<engine::Ref<engine::Node>>& Points() const { return _points; }

 private:
  std::vector<engine::Ref<engine::Node>> _points;
};

}  // namespace game
