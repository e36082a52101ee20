#pragma once

#include "engine/scene/routine.h"
#include "game/pet/animation/animal_animation_attachment.h"

namespace game {

/// The walking pet's head: it looks about at random while it walks, or follows the camera when it answers a call.
class WalkwayAnimalAnimation final : public AnimalAnimationAttachment {
 public:
  void StartAroundNeck();
  void StartCameraNeck();
  void StopAroundNeck();

 private:
  void StartNeck(engine::Routine routine);
  engine::Routine OnAroundNeck();
  engine::Routine OnCameraNeck();

  engine::Routine _neckControl;
};

}  // namespace game
