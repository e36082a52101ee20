#pragma once

#include "game/pet/moves/animal_move_common.h"

namespace game {

/// Walks to a point on the floor and stays there, now and then sniffing, pawing or barking at it.
class AnimalApproachLocation final : public AnimalMoveCommon {
 public:
  enum class TouchActionType : int32_t { IDLE, SMELL, TOUCH, SHOUT, NUM };

  void SetApproachLocation(engine::Vec3 approach);
  static TouchActionType LotteryTouchActionType();

 private:
  engine::Routine OnApproachLocation();
  engine::Routine OnTouchAction(TouchActionType type);
  engine::Routine OnStopAndLeave() override;

  engine::Vec3 _approachLocation;
};

}  // namespace game
