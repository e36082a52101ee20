#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace game {

/// Destroys an effect once the animation of its first child has played.
class ParticleSelfDestruct final : public engine::Component {
 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Animator> _anim;
};

}  // namespace game
