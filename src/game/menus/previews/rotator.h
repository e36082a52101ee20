#pragma once

#include "engine/scene/node.h"

namespace game {

/// Turns a model about the vertical, starting from its parent's pose. A new target goes on from the angle reached.
class Rotator final : public engine::Component {
 public:
  static constexpr float ROT_DEFAULT = -45;

  void SetRotateTarget(engine::Node& target);
  void UpdateTargetRotation();

  float RotSpeed = ROT_DEFAULT;  ///< Degrees a second.
  engine::Vec3 Offset{0};        ///< The axis passes through the target's own point `-Offset`.

 private:
  void Update() override;

  float _addVal = 0;
  engine::Ref<engine::Node> _targetTrans;
};

}  // namespace game
