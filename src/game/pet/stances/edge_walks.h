#pragma once

#include "game/pet/stances/stand_moves.h"

namespace game {

/// Walks from point to point around the edge of the room for a set time, in short legs that bend gently.
class AnimalEdgeWalk : public AnimalThinkStance_Stand {
 public:
  bool IsSuddenLeave() const override { return true; }

 protected:
  /// `spd` is in metres per second at size 1.
  void SetWalk(int seconds, float spd);

  /// Where to head next, on the way to `_edgePosition`.
  virtual engine::Vec3 PlanLeg() = 0;
  /// The tolerance of a leg's arrival, as seconds of walking.
  virtual float ArrivalSeconds() const = 0;
  /// The time that this takes does not count as walking.
  virtual engine::Routine AfterLeg() { co_return; }

  /// The heading turned toward `direction` by the sharpest bend allowed, when `direction` asks for more than that.
  std::optional<engine::Vec3> LimitBend(engine::Vec3 direction) const;
  engine::Routine OnStanceAction() override;

  engine::Vec3 _edgePosition;
  float _moveSpeed = 0;

 private:
  void SetRoomEdgePosition(bool first);

  bool _reverseTurnDirection = false;
  bool _firstMove = true;
};

/// Heads straight for each edge point.
class AnimalMoveTargetPosition_Straight final : public AnimalEdgeWalk {
 public:
  /// Walks for `continueCnt` seconds.
  void SetMoveParameter(int continueCnt, float param0, float spd);

 private:
  engine::Vec3 PlanLeg() override;
  float ArrivalSeconds() const override { return 0.05f; }
};

/// Ambles to each edge point, swinging a little to either side.
class AnimalMoveTargetPosition_Meander final : public AnimalEdgeWalk {
 public:
  /// Walks for `continueCnt` times `param0` seconds. With `smell` the nose stays down, and the pet stops to sniff
  /// every `param0` seconds.
  void SetMoveParameter(int continueCnt, float param0, float spd, bool smell);

  bool IsSuddenLeave() const override { return !_isActionSmell; }

 private:
  engine::Routine OnStanceAction() override;
  engine::Vec3 PlanLeg() override;
  float ArrivalSeconds() const override { return 0.07f; }
  engine::Routine AfterLeg() override;
  engine::Routine OnSmallAction();
  engine::Routine OnWalkSmell();
  engine::Routine OnStopAndLeave() override;

  double _nextSmellTime = 0;
  bool _isActionSmell = false;
};

}  // namespace game
