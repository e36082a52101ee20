#pragma once

#include "game/pet/stances/animal_think_stance_base.h"

namespace game {

/// Sleeps for the continue count times `param0` seconds.
class AnimalThinkStance_Sleep : public AnimalThinkStanceBase {
 protected:
  engine::Routine OnActionInternal() override { co_await engine::Seconds(_param0 * static_cast<float>(_continueCnt)); }
};

class AnimalSleep_Side final : public AnimalThinkStance_Sleep {
  Report PlayPose() override { return _animalAnimation->OnSleep(); }
};

/// Wriggles on its back for a while, then falls asleep there.
class AnimalSleep_Facedup final : public AnimalThinkStance_Sleep {
  Report PlayPose() override { return _animalAnimation->OnFacedup(); }
  engine::Routine OnActionInternal() override;
  engine::Routine OnStopAndLeave() override;
  engine::Routine OnBodyAction();
  void StraightenBody();
};

}  // namespace game
