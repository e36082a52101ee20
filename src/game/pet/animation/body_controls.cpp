/*
 * Eases the requested neck, jaw, feeling and leg values and writes them to animator parameters and
 * the neck layer's weight. Each Step moves its values and writes them before closing the frame's
 * requests. Step sizes are changes per frame that carry over between calls, so each control should
 * be stepped once a frame.
 */
#include "game/pet/animation/body_controls.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float kHoldSeconds = 0.5f;

constexpr const char* kNeckHorizontal = "NeckHorizontal";
constexpr const char* kNeckVertical = "NeckVertical";
constexpr const char* kFace = "FaceGoodFeeling";
constexpr const char* kTail = "TailGoodFeeling";

/// In the order of `LegUpType`, after its first.
constexpr std::array kLegs = {"LegUpLF", "LegUpLB", "LegUpRF", "LegUpRB"};

float Grown(float step, const AnimationCommonStepSetting& setting, float seconds) {
  return std::min(step + setting.Step * seconds, setting.StepMax);
}

bool SwingsBack(float last, float now, float limit) {
  return (last > 0 && last - now > limit) || (last < 0 && now - last > limit);
}

}  // namespace

float ChangeValueStep(float value, float target, float step) {
  return step <= 0 ? value : engine::MoveTowards(value, target, step);
}

void NeckControl::ReadFrom(const engine::Animator& animator) {
  // The parameter counts up as positive, the control counts down, so the sign is flipped here and
  // again in Step.
  _direction = {animator.GetFloat(kNeckHorizontal), -animator.GetFloat(kNeckVertical)};
  _weight = animator.GetLayerWeight(animator.GetLayerIndex(kLayer));
}

void NeckControl::Step(engine::Animator& animator, const AnimationCommonStepSettingNeck& setting, float seconds) {
  constexpr float kGrowthShare = 0.5f;
  if (_neckValue.IsRequested()) {
    // Each axis restarts on its own, so a reversal sideways does not slow the vertical. This must
    // read _idleSeconds before it is cleared below.
    for (const int axis : {0, 1}) {
      if (_idleSeconds > 0 || SwingsBack(_lastRequest[axis], _neckValue.value()[axis], setting.Reverse))
        _step[axis] = 0;
    }
    _idleSeconds = 0;
    MoveToRequest();
    _weight = ChangeValueStep(_weight, setting.WeightMax, setting.WeightStep * seconds);
  } else if (_idleSeconds += seconds; _idleSeconds > kHoldSeconds) {
    _neckValue.Zero();
    MoveToRequest();
    _weight = ChangeValueStep(_weight, 0, setting.WeightStep * seconds);
  } else {
    // During the hold the direction stays put, and the cleared steps make the return to the centre
    // begin slowly.
    _step = {};
  }

  animator.SetLayerWeight(animator.GetLayerIndex(kLayer), _weight);
  animator.SetFloat(kNeckHorizontal, _direction.x);
  animator.SetFloat(kNeckVertical, -_direction.y);

  // Growth follows the move, so an axis whose step was just cleared rests for this frame. With a
  // Step of 0.06, the half share adds 0.03 per second.
  for (const int axis : {0, 1}) _step[axis] = Grown(_step[axis], setting, seconds * kGrowthShare);
  _lastRequest = _neckValue.value();
  _neckValue.EndFrame();
}

void NeckControl::MoveToRequest() {
  for (const int axis : {0, 1})
    _direction[axis] = ChangeValueStep(_direction[axis], _neckValue.value()[axis], _step[axis]);
}

void JawControl::ReadFrom(const engine::Animator& animator) { _opening = animator.GetFloat(kParameter); }

void JawControl::Step(engine::Animator& animator, float seconds) {
  constexpr float kOpeningPerSecond = 1.5f;
  _idleSeconds = _jawValue.IsRequested() ? 0 : _idleSeconds + seconds;
  // The last opening stays the target through the hold. A jaw fully open at 1 then needs 1 / 1.5,
  // about 0.67 seconds, to close.
  if (_idleSeconds > kHoldSeconds) _jawValue.Zero();
  _opening = ChangeValueStep(_opening, _jawValue.value(), kOpeningPerSecond * seconds);
  animator.SetFloat(kParameter, _opening);
  _jawValue.EndFrame();
}

void FeelingControl::Reset() {
  _faceValue.Zero();
  _tailValue.Zero();
  _face = _tail = 0;
}

void FeelingControl::ReadFrom(const engine::Animator& animator) {
  _face = animator.GetFloat(kFace);
  _tail = animator.GetFloat(kTail);
}

void FeelingControl::Step(engine::Animator& animator, const AnimationCommonStepSetting& setting, float seconds) {
  // Face and tail share one timer, so requests for the tail alone also keep the face at its last
  // value.
  _idleSeconds = _faceValue.IsRequested() || _tailValue.IsRequested() ? 0 : _idleSeconds + seconds;
  if (_idleSeconds > kHoldSeconds) {
    _faceValue.Zero();
    _tailValue.Zero();
  }
  _face = ChangeValueStep(_face, _faceValue.value(), _step);
  _tail = ChangeValueStep(_tail, _tailValue.value(), _step);
  animator.SetFloat(kFace, _face);
  animator.SetFloat(kTail, _tail);

  const bool isAtRest = _face == 0 && _tail == 0 && _faceValue.value() == 0 && _tailValue.value() == 0;
  _step = isAtRest ? 0 : Grown(_step, setting, seconds);
  _faceValue.EndFrame();
  _tailValue.EndFrame();
}

void LegUpControl::Reset() {
  _lift = {};
  _legupType = _current = LegUpType::LEGUP_NONE;
}

void LegUpControl::ReadFrom(const engine::Animator& animator) {
  for (std::size_t leg = 0; leg < kLegs.size(); ++leg) _lift[leg] = animator.GetFloat(kLegs[leg]);
}

void LegUpControl::Step(engine::Animator& animator, const AnimationCommonStepSetting& setting, float seconds) {
  // While the wanted leg differs from the current one, every leg is lowered. From left front to
  // right back, the first sinks to 0, _current changes, and the other rises from the next frame
  // on.
  const LegUpType lifted = _legupType == _current ? _current : LegUpType::LEGUP_NONE;
  for (std::size_t leg = 0; leg < kLegs.size(); ++leg) {
    _lift[leg] = ChangeValueStep(_lift[leg], static_cast<LegUpType>(leg + 1) == lifted ? 1 : 0, _step);
    animator.SetFloat(kLegs[leg], _lift[leg]);
  }
  if (std::ranges::all_of(_lift, [](float lift) { return lift == 0; })) {
    _current = _legupType;
    _step = 0;
  }
  // Must follow the reset above: with all legs down the step is cleared each frame, and without
  // this growth no leg could ever leave the floor.
  _step = Grown(_step, setting, seconds);
}

}  // namespace game
