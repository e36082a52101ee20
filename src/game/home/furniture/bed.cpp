/*
 * Moves a pet onto a bed or cushion, keeps it there in changing poses, and brings it down again. A
 * new piece of furniture and a plain leave both start with OnLeaveBed, which skips the dismount
 * for a pet still on the floor and ends in TakeOver; that starts OnMountBed if furniture is
 * waiting. Three flags record how far the pet has got, so a leave that cuts in at some point
 * undoes just what was done. The bed and the cushion differ in where the pet turns to rest and in
 * what follows the jump down.
 */
#include "game/home/furniture/bed.h"

namespace game {

using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(Interior_MountBed);
ENGINE_COMPONENT(Interior_MountCushion);

Vec3 Interior_MountBed::GetBedHorizontal() const {
  // The pet turns toward this point beside the bed, which is what lays it across rather than
  // along.
  return GetNode().Position() + (DrawsNegative() ? GetNode().Right() : -GetNode().Right());
}

Routine AnimalMountRest::OnMountBed() {
  const float scale = GetFrontRangeScale();
  const Vec3 spot = _currentInterior->GetStepPosition(0, scale);
  co_await WalkTo(_currentInterior->GetStepUpPosition(0, scale), kTrotMps);
  co_await OnTurnTarget(spot, kClosely);

  // Set before the leap, not after it: a leave that arrives in mid-air must find the pet mounted,
  // or it would walk off without jumping down.
  _isMountBed = true;
  co_await Leap(_animalAnimation->OnJumpUp());
  _isApproachCencter = true;
  co_await WalkTo(spot, kCreepMps);
  _isApproachCencter = false;

  co_await OnTurnToRest();
  co_await _animalAnimation->WaitIdle();
  StartMoveRoutine(OnStayBed());
}

Report AnimalMountRest::TakeNewPose() {
  // The remainder keeps a test value within the poses allowed. With the cushion's two poses, a
  // RelaxPattern of 2 gives 0, so the pet lies and does not sleep.
  _pose = static_cast<Pose>(RelaxFix ? RelaxPattern % _poseCount : DrawPattern(_poseCount));
  if (_pose == Pose::Lie) return _animalAnimation->OnLie(0);
  return _pose == Pose::Sit ? _animalAnimation->OnSit() : _animalAnimation->OnSleep();
}

Routine AnimalMountRest::OnStayBed() {
  constexpr Spread kFirstPoseSeconds{5, 10};
  constexpr Spread kPoseSeconds{10, 15};
  float poseLeft = kFirstPoseSeconds.Draw();
  // Also set ahead of its animation, so that a leave during the first pose still returns the pet
  // to idle before it walks.
  _isStay = true;
  co_await TakeNewPose();
  BeginStay();

  while (true) {
    if (poseLeft -= engine::Time::Delta(); poseLeft <= 0) {
      // A sleeping pet sits up first, so that it never yawns straight out of sleep.
      if (_pose == Pose::Sleep) co_await _animalAnimation->OnSit();
      co_await _animalAnimation->OnYawn();
      co_await TakeNewPose();
      poseLeft = kPoseSeconds.Draw();
    }
    // Checked after the pose change, so a stay that runs out during a yawn ends only once the new
    // pose is taken.
    if (IsTimeUp()) co_return LeaveByItself();
    co_await engine::NextFrame();
  }
}

Routine AnimalMountRest::OnLeaveBed() {
  if (_isMountBed) {
    // The leave has replaced the routine that was walking to the resting spot, so the pet may
    // still be moving here.
    if (_isApproachCencter) co_await OnWaitStopped(true);
    _isApproachCencter = false;
    if (_isStay) co_await _animalAnimation->OnIdle();
    _isStay = false;

    // A larger pet jumps farther, so it starts farther from the edge.
    const float scale = GetFrontRangeScale();
    // The inverse scale does this: at 2 the up point is taken with 2, but the down point with 0.5.
    co_await WalkTo(_currentInterior->GetStepDownPosition(1, 1 / scale), kCreepMps);
    co_await OnTurnTarget(_currentInterior->GetStepUpPosition(0, scale), kRoughly);
    _isMountBed = false;
    co_await Leap(_animalAnimation->OnJumpDown());
    co_await OnDismounted();
  }
  co_await OnBacktoActiveArea();
  // TakeOver makes the waiting furniture current before it starts the approach, which reads
  // _currentInterior from its first lines.
  TakeOver(OnMountBed());
}

Routine AnimalMountBed::OnTurnToRest() {
  return OnTurnTarget(_currentInterior.As<Interior_MountBed>()->GetBedHorizontal(), kExactly);
}

Routine AnimalMountBed::OnDismounted() {
  // OnLeaveBed calls this while the jump may still be playing, so the stretch has to wait for
  // idle.
  co_await _animalAnimation->WaitIdle();
  if (HasMind()) co_await _animalAnimation->OnStretch();
}

Routine AnimalMountCushion::OnTurnToRest() {
  const engine::Node& cushion = _currentInterior->GetNode();
  return OnTurnTarget(cushion.Position() + cushion.Forward(), kRoughly);
}

}  // namespace game
