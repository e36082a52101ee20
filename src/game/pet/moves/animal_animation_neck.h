#pragma once

#include "game/pet/animation/animal_animation_neck_attachment.h"
#include "game/pet/moves/animal_move_common.h"

namespace game {

/// A move that can turn the pet's head toward a node. The calls do nothing until the move has started.
class AnimalAnimationNeck : public AnimalMoveCommon {
 public:
  void AnimationAttachment() override { StartRoutine(OnAnimationAttachment<AnimalAnimationNeckAttachment>()); }

  void StartNeckToMainCamera() {
    if (auto* neck = Neck()) neck->StartNeckToMainCamera();
  }
  void StartNeckToLocation(engine::Ref<engine::Node> location) {
    if (auto* neck = Neck()) neck->StartNeckToLocation(location);
  }
  void StopNeck() {
    if (auto* neck = Neck()) neck->StopNeck();
  }
  void SetNeckNoise(bool on) {
    if (auto* neck = Neck()) neck->SetNeckNoise(on);
  }

 private:
  AnimalAnimationNeckAttachment* Neck() const {
    return _animalAnimation ? _animalAnimation->GetAttachment<AnimalAnimationNeckAttachment>() : nullptr;
  }
};

}  // namespace game
