#pragma once

#include "game/care/touch/pose/touch_attachment.h"
#include "game/pet/moves/animal_move_common.h"

namespace game {

/// Brings the pet to the player.
class TouchCommunicationApproach final : public AnimalMoveCommon {
 public:
  /// Stops `nearRange` metres short of `targetPos` and turns to the camera. With `pounce` it runs on and brakes hard.
  /// At no speed the pet only comes to rest where it is.
  void StartApproach(engine::Vec3 targetPos, bool pounce, float mps, float nearRange, engine::Action finishNotify);

 private:
  engine::Routine OnStartApproach(engine::Vec3 targetPos, bool pounce, float mps, float nearRange,
                                  engine::Action finishNotify);
};

/// The pet's move for as long as it is touched. Its attachment does the work.
class TouchCommunicationAnime final : public AnimalMoveCommon {
 public:
  void AnimationAttachment() override { StartRoutine(OnAnimationAttachment<TouchCommunicationAttachment>()); }

  /// Null until the move and its attachment have started.
  TouchCommunicationAttachment* GetAnimationAttachment() const;
};

}  // namespace game
