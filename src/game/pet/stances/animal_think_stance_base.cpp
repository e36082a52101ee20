/*
 * Carries a stance from its start to its leave. The start routine awaits stop, pose and action and
 * then reports the finish, which does not end the pose. The leave restores the pose after a
 * gesture, stands up if needed and notifies last.
 */
#include "game/pet/stances/animal_think_stance_base.h"

#include "engine/core/log.h"

namespace game {

using engine::Routine;
using engine::Seconds;

void AnimalThinkStanceBase::SetParameter(int continueCnt, float param0) {
  _continueCnt = continueCnt;
  _param0 = param0;
}

void AnimalThinkStanceBase::CallThinkFinish() {
  if (!_finishNotify) return;
  _finishNotify();
}

void AnimalThinkStanceBase::OnStart() {
  // A move can be replaced in the frame of its making; its pose would then outlast its leave.
  if (!_isLeaving) StartMoveRoutine(PerformAndReport());
}

Routine AnimalThinkStanceBase::PerformAndReport() {
  co_await OnStanceAction();
  CallThinkFinish();
}

Routine AnimalThinkStanceBase::OnStanceAction() {
  co_await OnWaitStopped(true);
  co_await PlayPose();
  co_await OnActionInternal();
}

Routine AnimalThinkStanceBase::OnActionInternal() { co_await Seconds(static_cast<float>(_continueCnt)); }

void AnimalThinkStanceBase::LeaveMove(engine::Action leaveNotify) {
  // Set before the base is called, so that an OnStart that comes later starts nothing.
  _isLeaving = true;
  AnimalMoveCommon::LeaveMove(std::move(leaveNotify));
}

Routine AnimalThinkStanceBase::OnStopAndLeave() {
  // The way up begins from the pose, so a pet taken out of it by a gesture returns there first.
  if (std::exchange(_isAction, false)) co_await PlayPose();
  if (!_sameStance) co_await _animalAnimation->OnIdle();
  _leaveNotify();
}

}  // namespace game
