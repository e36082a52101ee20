// A move's life, and the routines that moves are made of.

#include "game/pet/moves/animal_move_common.h"

#include "engine/core/log.h"
#include "engine/scene/routine_slot.h"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::Vec3;

void AnimalMoveCommon::OnCreate() {
  _myAnimator = GetNode().Get<engine::Animator>();
  // The animation component is shared: a move added later finds the one that an earlier move put
  // on the pet.
  _animalAnimation = GetNode().GetOrAdd<AnimalAnimationCommon>();
}

void AnimalMoveCommon::Start() {
  ReplaceRoutine(*this, _movementRoutine, OnMovementControl());
  OnStart();
  // Set last, so that routines waiting in `UntilStarted` go on only after `OnStart` has run.
  _initialized = true;
}

void AnimalMoveCommon::OnEnable() {
  // Both have to resume: a main routine in `OnWaitStopped` waits for `_isMoveWalk`, which only the
  // movement routine updates.
  ResumeRoutine(*this, _movementRoutine);
  ResumeRoutine(*this, _moveRoutine);
}

void AnimalMoveCommon::LateUpdate() {
  CompensateStop();
  OnLateUpdate();
}

void AnimalMoveCommon::AnimationAttachment() { StartRoutine(OnAnimationAttachment<AnimalAnimationAttachment>()); }

void AnimalMoveCommon::StartMoveRoutine(Routine routine) { ReplaceRoutine(*this, _moveRoutine, std::move(routine)); }

void AnimalMoveCommon::StopMoveRoutine() { ClearRoutine(_moveRoutine); }

// The movement routine keeps running, because `OnStopAndLeave` needs it to brake the pet. The
// notice is stored first, since a sudden leave calls it before this returns.
void AnimalMoveCommon::LeaveMove(engine::Action leaveNotify) {
  _leaveNotify = std::move(leaveNotify);
  StopMoveRoutine();
  if (IsSuddenLeave()) {
    _leaveNotify();
  } else {
    StartMoveRoutine(OnStopAndLeave());
  }
}

Routine AnimalMoveCommon::OnStopAndLeave() {
  co_await OnWaitStopped(true);
  _leaveNotify();
}

// Clears the steering, the animator and the animation control, in that order, so that no old
// target starts the pet again. The main routine is not stopped; if one is running, it can set a
// new speed or turn afterwards.
void AnimalMoveCommon::ForceIdle() {
  constexpr struct {
    const char* layer;
    const char* state;
  } kIdleStates[] = {{PetAction::kBaseLayer, "Idle"},
                     {"Face", "Add_DefaultFace"},
                     {"JawAndToungue Layer Add", "Jaw FeelingGood"},
                     {PetAction::kEyeLayer, "EyeIdle"}};

  _targetDirection = 0;
  SetSpeedAtMps(0);
  SuddenBreak();
  if (_myAnimator) {
    _myAnimator->ResetParameters();
    for (const auto& [layer, state] : kIdleStates) _myAnimator->Play(state, _myAnimator->GetLayerIndex(layer));
    engine::LogInfo("{0} : ForceIdle", GetNode().Name());
  }
  if (_animalAnimation) {
    _animalAnimation->ResetControl();
    _animalAnimation->OnIdle();
  }
}

void AnimalMoveCommon::DestroyMove() {
  // Also ends routines begun with `StartRoutine`, which `LeaveMove` does not touch.
  StopAllRoutines();
  engine::Destroy(*this);
}

float AnimalMoveCommon::Size() const { return GetNode().WorldScale().x; }

AnimalMoveCommon::TargetParameter AnimalMoveCommon::ToTargetParameter(Vec3 target) const {
  return ToTargetParameter(target, GetNode().Position());
}

AnimalMoveCommon::TargetParameter AnimalMoveCommon::ToTargetParameter(Vec3 target, Vec3 current) const {
  // Only the yaw counts, so a tilted body does not change the angle. A point 3 m ahead, 4 m to the
  // right and 2 m up gives a range of 5 and an angle of about 53 degrees, not left.
  const Vec3 heading = engine::Euler(0, engine::EulerAngles(GetNode().Rotation()).y, 0) * engine::kForward;
  const Vec3 offset = engine::Flat(target - current);
  const Vec3 direction = engine::Normalized(offset);
  return {glm::length(offset), engine::Angle(heading, direction), glm::cross(heading, direction)};
}

AnimalMoveCommon::TargetParameter AnimalMoveCommon::SteerToward(Vec3 target) {
  const TargetParameter to = ToTargetParameter(target);
  SetTargetDirection(to.angle, to.IsLeft());
  return to;
}

// The speed is set once, the turn in every frame. Speed and turn are still set on return: with a
// stop range of 0.2 m and a tolerance of 0.05 m it returns 0.25 m before the point, and the
// caller's braking covers the rest.
Routine AnimalMoveCommon::OnMoveTarget(Vec3 targetPos, float moveSpeed, float tolerance, ArrivalCheck arrivalNotify) {
  SetSpeedAtMps(moveSpeed);
  while (true) {
    const TargetParameter to = ToTargetParameter(targetPos);
    if (to.range <= EstimateStopRange() + tolerance && (!arrivalNotify || arrivalNotify())) co_return;
    SetTargetDirection(to.angle, to.IsLeft());
    co_await NextFrame();
  }
}

Routine AnimalMoveCommon::OnAroundTarget(Vec3 targetPos, Vec3 stepPos, float moveSpeed, float toleranceAngle,
                                         float toleranceRange, NextGoal arrivalNotify) {
  constexpr float kLeadDegrees = 45;
  Vec3 toGoal = engine::Flat(targetPos - stepPos);
  SetSpeedAtMps(moveSpeed);
  while (true) {
    const Vec3 toPet = engine::Flat(GetNode().Position() - stepPos);
    const float arcLeft = engine::Angle(toPet, toGoal);
    // Aims at most 45 degrees ahead along the shorter arc, since steering straight at a far goal
    // would cut across the circle. With 120 degrees left the aim is 45 degrees on; with 30 left it
    // is the goal itself.
    const float lead = std::min(arcLeft, kLeadDegrees) * engine::Sign(glm::cross(toPet, toGoal).y);
    const Vec3 ahead = stepPos + engine::Euler(0, lead, 0) * engine::Normalized(toPet) * glm::length(toGoal);
    const TargetParameter to = ToTargetParameter(ahead);
    if (arcLeft < toleranceAngle || to.range <= EstimateStopRange() + toleranceRange) {
      // A leg ends with the turn of the frame before; the next leg steers from the next frame.
      const Vec3 next = arrivalNotify ? arrivalNotify(ahead) : ahead;
      if (IsSamePoint(next, ahead)) co_return;
      // The new goal's distance from `stepPos` becomes the radius of the next leg.
      toGoal = engine::Flat(next - stepPos);
    } else {
      SetTargetDirection(to.angle, to.IsLeft());
    }
    co_await NextFrame();
  }
}

Routine AnimalMoveCommon::OnTurnTarget(Vec3 targetPos, float tolerance, ArrivalCheck arrivalNotify) {
  co_await OnWaitStopped(true);
  while (SteerToward(targetPos).angle >= tolerance || (arrivalNotify && !arrivalNotify())) co_await NextFrame();
  // Keeps the movement routine from starting another turn. A turn already playing still runs to
  // its end, so `IsWalkMove` can stay true for a while after this returns.
  _targetDirection = 0;
}

Routine AnimalMoveCommon::OnWaitStopped(bool directionReset) {
  if (directionReset) _targetDirection = 0;
  SetSpeedAtMps(0);
  // Waits at least one frame, because `_isMoveWalk` still holds the state from before the new
  // targets until the movement routine runs again.
  do {
    co_await NextFrame();
  } while (_isMoveWalk);
}

}  // namespace game
