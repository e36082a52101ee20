#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

/// Lets clips blink, smile and glance. The eyes are drawn by a shader, and clips move only nodes, so this passes the
/// places of a few control nodes on to the eye material. It sits beside the body's renderer.
class PetEyes final : public engine::Component {
 public:
  /// How far a control node moves, in metres, for its full effect.
  static constexpr float kControlTravel = 0.01f;

  void Declare(engine::Fields& fields) override;

 private:
  void Start() override;
  void LateUpdate() override;

  engine::Ref<engine::Node> _leftLid;
  engine::Ref<engine::Node> _rightLid;
  engine::Ref<engine::Node> _leftPupil;
  engine::Ref<engine::Node> _rightPupil;
  std::shared_ptr<engine::Material> _material;
};

}  // namespace game
