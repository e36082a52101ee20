/*
 * Holds the coroutines of the moves that need more than one step. Each awaits its steps in turn,
 * so braking begins only when the travel is over, and sitting or resting only when the pet has
 * stopped.
 */
#include "game/pet/moves/simple_moves.h"

#include "engine/core/random.h"

namespace game {

using engine::Random;
using engine::Routine;

Routine AnimalMoveIdleSit::StopAndSit() {
  co_await OnWaitStopped(false);
  co_await _animalAnimation->OnSit();
}

void AnimalMoveTargetPosition::SetTarget(engine::Vec3 target) {
  _targetPosition = target;
  if (!_isMoveToTarget) OnStart();
}

Routine AnimalMoveTargetPosition::RunToTarget() {
  constexpr float kRunMps = 1.5f;
  _isMoveToTarget = true;
  co_await OnMoveTarget(_targetPosition, kRunMps);
  // Cleared before the braking, so that a target set while the pet brakes starts a new run.
  _isMoveToTarget = false;
  // A turn value left over from steering would have the pet turn in place for ever.
  co_await OnWaitStopped(true);
}

void AnimalMoveRandom::SetMoveParameter(engine::Vec3 center, engine::Vec2 area, engine::Vec2 speed) {
  _centerPosition = center;
  _areaSize = area;
  _speed = speed;
}

Routine AnimalMoveRandom::Wander() {
  constexpr float kShortestRest = 0.2f;
  constexpr float kLongestRest = 5;
  while (true) {
    engine::Vec3 target = _centerPosition;
    // The limit applies after the draw: a centre at 2 with an offset of 2.5 gives 4.5, which is
    // cut to 3. Targets therefore gather on the border when the area reaches past it.
    target.x = std::clamp(target.x + Random::Range(-_areaSize.x, _areaSize.x), -_areaLimit.x, _areaLimit.x);
    target.z = std::clamp(target.z + Random::Range(-_areaSize.y, _areaSize.y), -_areaLimit.y, _areaLimit.y);
    co_await OnMoveTarget(target, Random::Range(_speed.x, _speed.y));
    co_await OnWaitStopped(true);
    co_await engine::Seconds(Random::Range(kShortestRest, kLongestRest));
  }
}

}  // namespace game
