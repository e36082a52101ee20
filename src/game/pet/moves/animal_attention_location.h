#pragma once

#include "game/pet/moves/animal_animation_neck.h"

namespace game {

/// Stands and watches a node, turning in place whenever the neck alone cannot follow it.
class AnimalAttentionLocation final : public AnimalAnimationNeck {
 public:
  void SetAttentionLocation(engine::Ref<engine::Node> attention);
  engine::Ref<engine::Node> AttentionLocation() const { return _attentionLocation; }

 private:
  engine::Routine OnAttentionLocation();

  engine::Ref<engine::Node> _attentionLocation;
};

}  // namespace game
