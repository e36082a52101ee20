#pragma once

#include "game/pet/moves/animal_move_common.h"

namespace game {

/// A move with nothing to wind up: the next one takes over at once, without braking.
class AnimalSimpleMove : public AnimalMoveCommon {
 public:
  bool IsSuddenLeave() const final { return true; }
};

/// Cuts to the standing idle.
class AnimalMoveForceIdle final : public AnimalSimpleMove {
  void OnStart() override { ForceIdle(); }
};

/// Brakes and stands.
class AnimalMoveIdle final : public AnimalSimpleMove {
  void OnStart() override { StartMoveRoutine(OnWaitStopped(false)); }
};

/// Brakes and sits.
class AnimalMoveIdleSit final : public AnimalSimpleMove {
  void OnStart() override { StartMoveRoutine(StopAndSit()); }
  engine::Routine StopAndSit();
};

/// Runs to a point and stands there.
class AnimalMoveTargetPosition final : public AnimalSimpleMove {
 public:
  /// A pet that is on its way keeps going to the point that it set out for.
  void SetTarget(engine::Vec3 target);

 private:
  void OnStart() override { StartMoveRoutine(RunToTarget()); }
  engine::Routine RunToTarget();

  engine::Vec3 _targetPosition;
  bool _isMoveToTarget = false;
};

/// Wanders from one random point to the next, with rests between.
class AnimalMoveRandom final : public AnimalSimpleMove {
 public:
  /// `area` is the half width and half depth around `center`; `speed` the slowest and fastest in metres per second.
  void SetMoveParameter(engine::Vec3 center, engine::Vec2 area, engine::Vec2 speed);

 private:
  void OnStart() override { StartMoveRoutine(Wander()); }
  engine::Routine Wander();

  engine::Vec2 _areaLimit{3, 3};  ///< Bounds the position in the world, wherever the centre is.
  engine::Vec3 _centerPosition;
  engine::Vec2 _areaSize{3, 3};
  engine::Vec2 _speed{0.5f, 1.5f};
};

}  // namespace game
