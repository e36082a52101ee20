// From a move's target speed and turn to the animator's parameters.

#include "engine/core/time.h"
#include "game/foundation/debug/fps_viewer.h"
#include "game/pet/moves/animal_move_common.h"
#include "game/pet/moves/shiba_dog_datas.h"

namespace game {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Time;

// The first three are float parameters of the animator.
constexpr const char* kSpeed = "Speed";
constexpr const char* kDirection = "Direction";
constexpr const char* kTurnDirection = "TurnDirection";
// These two are animator states, and also the keys under which their play speeds are registered.
constexpr const char* kWalkRunStart = "WalkRunStart";
constexpr const char* kWalkRun = "WalkRun";
constexpr float kStandValue = ShibaDogDatas::kStandValue;

/// The largest gaps that one easing step works on.
constexpr float kSpeedGap = 0.5f;
constexpr float kDirectionGap = 0.3f;
constexpr float kStartDirectionGap = 0.7f;

/// The frame time that a braking is simulated with.
float ExpectedFrameSeconds() {
  constexpr float kUnmeasured = 1.0f / 30;
  const float fps = fpsViewer::Instance().fps;
  return fps > 0 ? 1 / fps : kUnmeasured;
}

}  // namespace

float AnimalMoveCommon::SmoothValue(float origin, float target, float max, float step) {
  return SmoothValue(origin, target, max, step, Time::Delta());
}

// Caps the gap, then takes the share `step * rate` of it, at most all. From 0 to 2 with a `max` of
// 0.5 and 1/60 s, the gap is 0.5, the share a quarter, and the result 0.125. A step under 0.01 is
// replaced by the whole gap, so that the value lands on its target instead of creeping toward it;
// callers can then compare with 0 exactly.
float AnimalMoveCommon::SmoothValue(float origin, float target, float max, float step, float rate) {
  constexpr float kSmallestStep = 0.01f;
  const float gap = std::clamp(target - origin, -max, max);
  const float eased = gap * std::min(step * rate, 1.0f);
  return std::abs(eased) < kSmallestStep ? gap : eased;
}

void AnimalMoveCommon::SetSpeedAtMps(float mps) {
  // Routines may ask for the same speed again and again; only a change picks a new gait.
  if (mps == _targetMps) return;
  _targetMps = mps;
  float scale = Size();
  ShibaDogDatas::BinarySearchFromMps(mps / scale, _targetStay);
  _targetSpeed = ShibaDogDatas::GetValueFromMps(mps, scale, _targetStay);
}

void AnimalMoveCommon::SetMinimumSpeed(bool stay) {
  if (_targetSpeed == ShibaDogDatas::kSlowestValue || (stay && WantsToWalk())) return;
  _targetSpeed = ShibaDogDatas::kSlowestValue;
  // The speed in metres per second is derived from the gait here, the reverse of `SetSpeedAtMps`,
  // so that both targets still agree.
  _targetMps = Size() * ShibaDogDatas::GetMpsFromValue(_targetSpeed);
  ShibaDogDatas::BinarySearchFromMps(_targetMps / Size(), _targetStay);
}

void AnimalMoveCommon::SetTargetDirection(float angle, bool rvs, float max) {
  SetTargetDirectionDirect((rvs ? -angle : angle) / 180, max);
}

bool AnimalMoveCommon::WantsToWalk() const { return _targetSpeed > kStandValue; }

void AnimalMoveCommon::ReadGait() {
  _speedValue = _myAnimator->GetFloat(kSpeed);
  _direction = _myAnimator->GetFloat(kDirection);
  _currentMps = ShibaDogDatas::GetMpsFromValue(_speedValue) * Size();
}

/// Picks the gait for `_currentMps`, and the play speed that makes up the difference.
void AnimalMoveCommon::ShowSpeed(bool stay) {
  float scale = Size();
  _speedValue = ShibaDogDatas::GetValueFromMps(_currentMps, scale, stay);
  // Both walk states get the same play speed, so the pace holds when the start passes into the
  // walk.
  _animalAnimation->RegisterAnimationSpeed(kWalkRunStart, scale);
  _animalAnimation->RegisterAnimationSpeed(kWalkRun, scale);
  _myAnimator->SetFloat(kSpeed, _speedValue);
}

// Runs for the whole life of the move, one step a frame. Without an animator it ends at once, and
// nothing steers the pet. A turn target at speed 0 hands control to `OnTurnControl`, and
// `StepWalk` pauses until that returns.
Routine AnimalMoveCommon::OnMovementControl() {
  if (!_myAnimator) co_return;
  ReadGait();
  _smoothDirection = _walkStartDirection = _direction;
  while (true) {
    const bool isAtRest = !WantsToWalk() && _speedValue <= kStandValue && !_myAnimator->IsInTransition();
    _isMoveWalk = !isAtRest || _myAnimator->IsInState(kWalkRun) || _myAnimator->IsInState(kWalkRunStart);
    if (_targetDirection != 0 && _targetSpeed == 0) {
      // A turn in place counts as moving, so `OnWaitStopped` also waits for it.
      _isMoveWalk = true;
      co_await OnTurnControl();
      _isMoveWalk = WantsToWalk() || _speedValue > kStandValue;
    }
    StepWalk();
    co_await NextFrame();
  }
}

void AnimalMoveCommon::StepWalk() {
  constexpr float kSharpTurnMps = 0.3f;
  constexpr float kSlowDownGap = 0.25f;
  constexpr float kSmoothingPerSecond = 8;

  const bool wasWalkStart = _isWalkStart;
  // During a transition the state being entered counts, so a walk start is noticed from its first
  // frame.
  _isWalkStart = (_myAnimator->IsInTransition() ? _myAnimator->GetNextStateInfo() : _myAnimator->GetCurrentStateInfo())
                     .IsName(kWalkRunStart);
  // The turn is fixed as the start begins; later steering does not bend the start clip and takes
  // effect in the walk after it.
  if (_isWalkStart && !wasWalkStart) _walkStartDirection = _targetDirection;

  // With the default limit of 0.4 a turn is sharp beyond 72 degrees. A target of 0.7 m/s then
  // eases down toward 0.3, because the slow-down grows to 0.4; slower targets lose nothing.
  const bool isSharpTurn = !_isWalkStart && std::abs(_targetDirection) > GetWalkTurnAngle();
  _turnSlowDown += isSharpTurn ? SmoothValue(_turnSlowDown, std::max(_targetMps - kSharpTurnMps, 0.0f), kSlowDownGap)
                               : SmoothValue(_turnSlowDown, 0, kSpeedGap);
  // The jump works downward only, and the request is dropped after this step even if it changed
  // nothing.
  if (_isSuddenBreak && _currentMps > _targetMps) {
    _currentMps = _targetMps;
  } else {
    // What is left of a slow-down must not ask a braking pet for less than standing still.
    _currentMps += SmoothValue(_currentMps, std::max(_targetMps - _turnSlowDown, 0.0f), kSpeedGap);
  }
  _isSuddenBreak = false;
  ShowSpeed(_targetStay);

  if (_isWalkStart) {
    _direction += SmoothValue(_direction, _walkStartDirection, kStartDirectionGap);
  } else if (WantsToWalk()) {
    // Doubled, so the clip turns harder than the plain angle: 45 degrees to the right is 0.25 and
    // asks for 0.5.
    _direction += SmoothValue(_direction, std::min(2 * _targetDirection, 1.0f), kDirectionGap);
  } else {
    _direction = 0;
  }
  _smoothDirection = engine::Lerp(_smoothDirection, _direction, kSmoothingPerSecond * Time::Delta());
  _myAnimator->SetFloat(kDirection, _smoothDirection);
}

/// Brakes and plays one turn in place. A request to walk ends it at any point.
Routine AnimalMoveCommon::OnTurnControl() {
  // `StepWalk` writes the twice eased direction to the animator, so reading it back lets the
  // braking go on from what is on screen.
  ReadGait();
  // A turn in place has to begin from a straight stand, so speed and direction both run out first.
  while (_speedValue > kStandValue || _direction != 0) {
    _currentMps = _isSuddenBreak ? 0 : _currentMps + SmoothValue(_currentMps, 0, kSpeedGap);
    ShowSpeed(false);
    _direction += SmoothValue(_direction, 0, kDirectionGap);
    _myAnimator->SetFloat(kDirection, _direction);
    if (WantsToWalk()) co_return;
    co_await NextFrame();
  }

  _speedValue = 0;
  // The walk's play speeds are withdrawn now that the pet stands; the next `ShowSpeed` registers
  // them again.
  _animalAnimation->UnregisterAnimationSpeed(kWalkRunStart);
  _animalAnimation->UnregisterAnimationSpeed(kWalkRun);
  _myAnimator->SetFloat(kSpeed, 0);
  _myAnimator->SetFloat(kDirection, 0);
  co_await _animalAnimation->WaitIdle();

  // Read only now, after the braking, so the turn uses the latest target. Steering during the clip
  // does not alter it; what is left needs another turn.
  _myAnimator->SetFloat(kTurnDirection, _targetDirection);
  // The turn is over once the pet has both reached the turning state and left it again.
  const Report away;
  const Report reached = _animalAnimation->OnTurn({}, away.Sender());
  while (!(reached.HasCome() && away.HasCome()) && !WantsToWalk()) co_await NextFrame();
  _myAnimator->SetFloat(kTurnDirection, 0);
}

// Sums up the braking frame by frame with the same easing as the real one. At 30 frames per
// second, 0.2 m/s runs through 0.2, 0.1, 0.05, 0.025 and 0.0125 and then stops, which makes about
// 0.013 m.
float AnimalMoveCommon::EstimateStopRange(float targetMps) {
  constexpr int kMostFrames = 1024;
  constexpr float kMovingMps = 0.1f;
  constexpr float kShortestRange = 0.01f;
  if (!_myAnimator) return 0;
  // Several callers ask in one frame, so the result is kept until the speed changes. A pet that
  // has not moved yet gets 0 from the initial values.
  if (_currentMps == _estimateMps) return _estimateRange;

  _estimateMps = _currentMps;
  _estimateRange = 0;
  const float seconds = ExpectedFrameSeconds();
  float mps = _currentMps;
  for (int frame = 0; frame < kMostFrames && mps > targetMps; ++frame) {
    _estimateRange += seconds * mps;
    mps += SmoothValue(mps, 0, kSpeedGap, kEasingStep, seconds);
  }
  // A pet slower than this gets no momentum added; a faster one always gets at least 1 cm.
  if (_estimateMps > kMovingMps) {
    _estimateRange = std::max(_estimateRange + ShibaDogDatas::GetStopMomentum(Size()), kShortestRange);
  }
  return _estimateRange;
}

void AnimalMoveCommon::SetCompensationStopPosition(engine::Vec3 position) {
  _compansationPosition = position;
  _isCompansation = true;
}

void AnimalMoveCommon::CompensateStop() {
  constexpr float kSlideMps = 0.15f;
  // Waits for the target speed to reach 0, so the slide does not disturb the walk itself.
  if (_targetMps != 0 || !_isCompansation) return;
  const engine::Vec3 offset = engine::Flat(_compansationPosition - GetNode().Position());
  // Only the distance that braking will not cover is slid, and toward the point at no more than
  // 0.15 m/s, to keep it from showing.
  const float slide = std::min(kSlideMps * Time::Delta(), glm::length(offset) - EstimateStopRange());
  GetNode().SetPosition(GetNode().Position() + engine::Normalized(offset) * slide);
  // The request holds for one stop: it ends once the pet stands, wherever it then is.
  if (!_isMoveWalk) _isCompansation = false;
}

}  // namespace game
