/*
 * Two routines run side by side, one pass a frame: one turns the averaged hand positions into a
 * body lean, the other turns the head to the camera. Requests reach them through shared members.
 * `DoTwist` fills `_twistValue`, which the lean routine reads and then closes for the frame;
 * `DoNeck` clears `_oculogiricFlag`, which the look routine reads and then sets again. Face, tail,
 * neck and leg requests go straight to the animation. `_isNoiseAnimation` is tested where requests
 * enter, so resets have to be sent before it is raised.
 */
#include "game/care/touch/pose/touch_attachment.h"

#include "engine/render/camera.h"
#include "game/pet/animation/animal_animation_common.h"

namespace game {
namespace {

using engine::Time;
using engine::Vec3;

Vec3 StepEachAxis(Vec3 value, Vec3 target, float step) {
  return {ChangeValueStep(value.x, target.x, step), ChangeValueStep(value.y, target.y, step),
          ChangeValueStep(value.z, target.z, step)};
}

}  // namespace

void TouchCommunicationAttachment::OnStart() {
  // Without an animator neither routine starts, so requested twists are collected but never
  // applied.
  if (!MyAnimator()) return;
  StartRoutine(OnTwistControl());
  StartRoutine(OnOculogyricCamera());
}

void TouchCommunicationAttachment::OnDestroy() {
  // The moves that follow leave the lean alone, so whatever is left of it would stay.
  if (_animalAnimation) _animalAnimation->LeanBody({});
}

void TouchCommunicationAttachment::DoNeck(Vec3 direction) {
  if (_isNoiseAnimation || !_isNeckControl) return;
  // Tells the look routine that something else steers the head, which restarts its wait.
  _oculogiricFlag = false;
  _animalAnimation->DoNeck(direction.x, direction.y);
}

void TouchCommunicationAttachment::DoTwist(Vec3 direction) {
  if (!_isNoiseAnimation) _twistValue.Add(direction);
}

void TouchCommunicationAttachment::DoFeeling(float face, float tail) {
  if (_isNoiseAnimation) return;
  _animalAnimation->DoFace(face);
  _animalAnimation->DoTail(tail);
}

void TouchCommunicationAttachment::OnShout(engine::Action finish) {
  if (_isNoiseAnimation) return;
  DoFeeling(0, 0);
  _animalAnimation->DoLegup(LegUpType::LEGUP_NONE);
  StartRoutine(ShoutedRoutine(std::move(finish)));
}

void TouchCommunicationAttachment::SetPlayNoiseAnimation(bool playing) {
  if (playing == _isNoiseAnimation) return;
  if (playing) {
    // The flag is still false here, so both resets get through. Set first, it would make them
    // return early.
    DoNeck({});
    DoTwist({});
  }
  _isNoiseAnimation = playing;
}

void TouchCommunicationAttachment::SetReactionReflection(bool neck, bool leg) {
  // The neck is centred before control is taken away, because `DoNeck` ignores requests once
  // `_isNeckControl` is false.
  if (!neck) DoNeck({});
  _isNeckControl = neck;
  if (!leg) _animalAnimation->DoLegup(LegUpType::LEGUP_NONE);
}

/// The body follows the hand's way from where the stroke began, not the hand's place.
engine::Routine TouchCommunicationAttachment::OnTwistControl() {
  constexpr float kHoldSeconds = 0.1f;
  Vec3 twist = _animalAnimation->BodyLean();
  Vec3 begin;
  float idleSeconds = 0;
  float step = 0;
  bool sliding = false;

  for (;; co_await engine::NextFrame()) {
    if (!_twistValue.IsRequested()) {
      idleSeconds += Time::Delta();
      if (idleSeconds > kHoldSeconds) {
        _twistValue.Zero();
        twist = StepEachAxis(twist, {}, step);
        // The next request then counts as a new stroke and takes a new starting point.
        sliding = false;
      } else {
        step = 0;
      }
    } else if (sliding) {
      // A stroke that began at x 0.2 and has reached 0.5 aims for a lean of 0.3.
      twist = StepEachAxis(twist, _twistValue.value() - begin, step);
    } else {
      // The first frame of a stroke only records where it began; the lean changes from the second
      // frame on.
      begin = _twistValue.value();
      // A stroke that begins at the far end of z is measured from the middle instead. From z 1 to
      // 0.6 the target is then 0.6, not -0.4.
      if (std::abs(begin.z) >= 1) begin.z = 0;
      step = TwistStepSetting.StepMax;
      sliding = true;
    }
    _animalAnimation->LeanBody(twist);
    step = std::min(step + TwistStepSetting.Step * Time::Delta(), TwistStepSetting.StepMax);
    // Comes last, because the branches above still need this frame's requests.
    _twistValue.EndFrame();
  }
}

/// `rate` is the strength of the look. It rises by 1 a second, so below 0 it counts the seconds to the next one.
engine::Routine TouchCommunicationAttachment::OnOculogyricCamera() {
  constexpr float kLookSeconds = 4;
  constexpr float kPauseSeconds = 5;
  constexpr float kSecondsAfterTouch = 3;
  float rate = 0;
  float lookSeconds = 0;

  for (;; co_await engine::NextFrame()) {
    // `continue` still goes through the `co_await` of the loop, so the routine waits a frame with
    // its timers and flag frozen.
    if (_isNoiseAnimation) continue;
    if (!_oculogiricFlag) {
      // At -3 the look starts after three seconds and reaches full strength one second later.
      // While the neck or the look is switched off the flag stays false, so this wait begins anew
      // each frame.
      rate = -kSecondsAfterTouch;
      lookSeconds = 0;
    } else {
      rate = std::min(rate + Time::Delta(), 1.0f);
      if (const auto camera = engine::Camera::Main(); camera && rate > 0) {
        const engine::Vec2 neck = _animalAnimation->GetNeckParameter(camera->GetNode().Position()) * rate;
        _animalAnimation->DoNeck(neck.x, neck.y);
        // Counts only while `rate` is above 0, so the second of fading in is part of the four.
        lookSeconds += Time::Delta();
        if (lookSeconds > kLookSeconds) {
          rate = -kPauseSeconds;
          lookSeconds = 0;
        }
      }
    }
    // Set after the test above, so a `DoNeck` before the next pass can clear it again.
    _oculogiricFlag = _isNeckControl && OculogyricCamera;
  }
}

engine::Routine TouchCommunicationAttachment::ShoutedRoutine(engine::Action finish) {
  constexpr float kFullTurnDegrees = 45;
  const Vec3 forward = GetNode().Forward();
  const Vec3 toCamera =
      engine::Normalized(engine::Flat(engine::Camera::Main()->GetNode().Position() - GetNode().Position()));
  // The angle is scaled so that 45 degrees or more is a full turn: 30 gives about 0.67, 90 gives
  // 1. `side` then adds the sign for left or right.
  const float turn = std::min(engine::Angle(forward, toCamera) / kFullTurnDegrees, 1.0f);
  const float side = engine::Sign(glm::cross(forward, toCamera).y);

  co_await _animalAnimation->OnShout(/*jawOnly=*/false, turn * side);
  finish();
}

}  // namespace game
