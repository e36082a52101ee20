#pragma once

#include "game/pet/moves/animal_move_common.h"

namespace game {

/// Walks the cat up to the spot in front of the camera, and turns it to face the camera.
class CatToyFeatherApproach final : public AnimalMoveCommon {
 public:
  /// Stops `nearRange` metres (times the cat's size) short of `target`.
  void StartApproach(engine::Vec3 target, float mps, float nearRange, engine::Action finishNotify);

 private:
  engine::Routine OnApproach(engine::Vec3 target, float mps, float nearRange, engine::Action finishNotify);
};

}  // namespace game
