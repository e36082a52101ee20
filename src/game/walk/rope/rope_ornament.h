#pragma once

#include "engine/scene/component.h"

namespace game {

/// Makes an ornament model follow one joint of a rope, such as the grip in the walker's hand.
class RopeOrnament final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  void JointRopePoint(engine::Ref<engine::Node> joint) { m_JointPoint = joint; }

  engine::Ref<engine::Node> OrnamentRoot;

 private:
  void LateUpdate() override;

  engine::Ref<engine::Node> m_JointPoint;
};

}  // namespace game
