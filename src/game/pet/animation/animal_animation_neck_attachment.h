#pragma once

#include "engine/scene/routine.h"
#include "game/pet/animation/animal_animation_attachment.h"

namespace game {

/// Keeps the pet's head turned toward a node.
class AnimalAnimationNeckAttachment : public AnimalAnimationAttachment {
 public:
  void StartNeckToMainCamera();
  /// Ends by itself when the node is destroyed.
  void StartNeckToLocation(engine::Ref<engine::Node> location);
  void StopNeck();

  /// While on, the look-at fades out and leaves the neck to the clips.
  void SetNeckNoise(bool on) { _neckWeightMax = on ? 0 : 1; }

 private:
  engine::Routine LookAt(engine::Ref<engine::Node> location);

  engine::Routine _attentionRoutine;
  float _neckWeightMax = 1;
};

}  // namespace game
