#pragma once

#include "game/pet/moves/animal_move_common.h"

namespace game {

/// A move of the free-time mind: it stops, takes a pose, does something there and reports. It then keeps the pose
/// until it is replaced, and stands up first unless the next move shares the pose.
class AnimalThinkStanceBase : public AnimalMoveCommon {
 public:
  /// The count is repetitions for an action and seconds for a plain hold. `param0` is the pause after each repetition,
  /// or for a sleep the seconds of each count.
  virtual void SetParameter(int continueCnt, float param0);
  /// The next move goes on from this pose, so there is no need to stand up.
  void SetSameStance() { _sameStance = true; }
  void RegisterThinkFinish(engine::Action finishNotify) { _finishNotify = std::move(finishNotify); }
  void CallThinkFinish();

  bool IsSuddenLeave() const override { return _sameStance && !_isAction; }
  void LeaveMove(engine::Action leaveNotify) override;

 protected:
  virtual Report PlayPose() = 0;
  /// What the move does in its pose. By default it holds it.
  virtual engine::Routine OnActionInternal();
  /// The whole of the move. By default: stop, pose, action.
  virtual engine::Routine OnStanceAction();
  engine::Routine OnStopAndLeave() override;

  int _continueCnt = 1;
  float _param0 = 1;
  bool _isAction = false;  ///< A held gesture has taken the pet out of its pose.

 private:
  void OnStart() final;
  engine::Routine PerformAndReport();

  engine::Action _finishNotify;
  bool _sameStance = false;
  bool _isLeaving = false;
};

}  // namespace game
