#pragma once

#include "engine/scene/node.h"

namespace game {

/// Stays on the floor under a pet's chest and turns with it, to carry the camera of a `DogOverrideDisplay`.
class ChaseAnimal final : public engine::Component {
 public:
  void SetTarget(engine::Ref<engine::Node> pet);

  /// Degrees that the carrier stands turned from the pet.
  void SetEulerOffset(engine::Vec3 degrees) { _eulerOffset = degrees; }

  engine::Vec3 Offset{0};

 private:
  void Update() override;

  engine::Vec3 _eulerOffset{0, 220, 0};

  engine::Ref<engine::Node> _target;
  engine::Ref<engine::Node> _targetBone;
};

}  // namespace game
