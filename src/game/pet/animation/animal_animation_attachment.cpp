/*
 * Finds the AnimalAnimationCommon on its own node at start and reaches the animator through it.
 */
#include "game/pet/animation/animal_animation_attachment.h"

#include "engine/scene/node.h"
#include "game/pet/animation/animal_animation_common.h"

namespace game {

AnimalAnimationCommon* AnimalAnimationAttachment::AnimalAnimation() const { return _animalAnimation.Get(); }

engine::Animator* AnimalAnimationAttachment::MyAnimator() const {
  return _animalAnimation ? _animalAnimation->MyAnimator() : nullptr;
}

void AnimalAnimationAttachment::Start() {
  _animalAnimation = GetNode().Get<AnimalAnimationCommon>();
  // Comes last, so that an override can already use _animalAnimation.
  OnStart();
}

}  // namespace game
