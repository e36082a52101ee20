#pragma once

#include "engine/scene/node.h"

namespace game {

/// Stays on the floor under a pet's chest and turns with it, to carry the camera of a `DogOverrideDisplay`.
class ChaseAnimal final : public engine::Component {
 public:
  void SetTarget(engine::Ref<engine::Node> pet);

  engine::Vec3 Offset{0};
  engine::Vec3 _eulerOffset{0, 220, 0};  ///< Degrees.

 private:
  void Update() override;

  engine::Ref<engine::Node> _target;
  engine::Ref<engine::Node> _targetBone;
};

}  // namespace game
