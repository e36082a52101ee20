/*
 * Rocks a pet on its back before it sleeps. Two independent `Sway` axes feed the body lean frame
 * by frame, first swinging at random speeds, then settling to exactly zero, which is what ends the
 * loop. Then the eyes close and the inherited sleep time begins, so the wriggle comes on top of
 * that time.
 */
#include "game/pet/stances/sleep_moves.h"

#include "game/pet/moves/lottery.h"

namespace game {
namespace {

/// One axis of the wriggle: it swings between -1 and 1, then settles in the middle.
class Sway {
 public:
  explicit Sway(float start) : _value(start), _speed(kSpeed.Draw()) {
    if (DrawsNegative()) _speed = -_speed;
  }

  float Value() const { return _value; }

  void Swing(float seconds) {
    constexpr float kTurningPoint = 0.9f;
    _value = std::clamp(_value + _speed * seconds, -1.0f, 1.0f);
    // Past the turning point the new speed leads back to the middle: at 0.95 it lies between -2
    // and -1.5.
    if (std::abs(_value) > kTurningPoint) _speed = -engine::Sign(_value) * kSpeed.Draw();
  }

  // Has to run before the first `Settle`, which takes an outward move for a crossing of the middle
  // and would snap the lean to zero.
  void TurnHome() {
    if (IsHeadingOut()) _speed = -_speed;
  }

  void Settle(float seconds) {
    _value += _speed * seconds;
    // From 0.02 at speed -2, a step of 0.02 seconds gives -0.02; value and speed now share a sign,
    // so the middle was crossed and the axis stops at exactly 0.
    if (IsHeadingOut()) _value = _speed = 0;
  }

 private:
  static constexpr Spread kSpeed{1.5f, 2};

  bool IsHeadingOut() const { return _value * _speed > 0; }

  float _value;
  float _speed;
};

}  // namespace

engine::Routine AnimalSleep_Facedup::OnActionInternal() {
  co_await OnBodyAction();
  co_await _animalAnimation->OnEyeClose();
  co_await AnimalThinkStance_Sleep::OnActionInternal();
}

engine::Routine AnimalSleep_Facedup::OnBodyAction() {
  constexpr Spread kSwaySeconds{20, 30};
  if (!_myAnimator) co_return;
  float secondsLeft = kSwaySeconds.Draw();
  engine::Vec3 lean = _animalAnimation->BodyLean();
  Sway axes[] = {Sway(lean.x), Sway(lean.z)};
  while (secondsLeft > 0 || axes[0].Value() != 0 || axes[1].Value() != 0) {
    const float seconds = engine::Time::Delta();
    // Read before the clock is reduced, so the frame in which time runs out still swings, and
    // `TurnHome` runs just once.
    const bool isSwinging = secondsLeft > 0;
    secondsLeft -= seconds;
    for (Sway& axis : axes) {
      if (isSwinging) {
        axis.Swing(seconds);
        if (secondsLeft <= 0) axis.TurnHome();
      } else {
        axis.Settle(seconds);
      }
    }
    lean.x = axes[0].Value();
    lean.z = axes[1].Value();
    _animalAnimation->LeanBody(lean);
    co_await engine::NextFrame();
  }
  StraightenBody();
}

/// A pet that is called in mid-wriggle would otherwise stay twisted.
engine::Routine AnimalSleep_Facedup::OnStopAndLeave() {
  StraightenBody();
  return AnimalThinkStance_Sleep::OnStopAndLeave();
}

void AnimalSleep_Facedup::StraightenBody() { _animalAnimation->LeanBody({}); }

}  // namespace game
