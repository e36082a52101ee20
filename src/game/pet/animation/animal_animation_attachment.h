#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class AnimalAnimationCommon;

/// Animation work that lives as long as one move, such as looking at the camera. The next move replaces it.
class AnimalAnimationAttachment : public engine::Component {
 public:
  /// Both are null until the component has started.
  AnimalAnimationCommon* AnimalAnimation() const;
  engine::Animator* MyAnimator() const;

 protected:
  virtual void OnStart() {}

  engine::Ref<AnimalAnimationCommon> _animalAnimation;

 private:
  void Start() final;
};

}  // namespace game
