/*
 * Turns a pattern into a train of pulses for each hand. A pattern is looked up as a setting and
 * given to the left or right state, Update moves both on by the frame's time, and the present
 * amplitude and frequency are then read from Left and Right.
 */
#include "game/care/touch/feedback/touch_vibration.h"

namespace game {

using Vibration = TouchCommunicationVibration;

ENGINE_COMPONENT(TouchCommunicationVibration);

void Vibration::VibrationSettings::Declare(engine::Fields& fields) {
  fields("Amplitude", Amplitude);
  fields("Frequency", Frequency);
  fields("ContinueTime", ContinueTime);
  fields("LoopCount", LoopCount);
  fields("IntervalTime", IntervalTime);
}

void Vibration::VibrationImpl::ChangeSetting(const VibrationSettings& setting) {
  // The timers are left running: a pulse under way keeps its remaining time but takes the new
  // amplitude, and the new count follows it.
  _currentSetting = setting;
  _loopCount = setting.LoopCount;
}

void Vibration::VibrationImpl::Clear() {
  constexpr float kLastPulseSeconds = 0.001f;
  ChangeSetting({.Amplitude = {}, .Frequency = {}});
  _intervalTimer = 0;
  // The public values are not touched here; the next Advance brings them to zero.
  _continueTime = kLastPulseSeconds;
}

void Vibration::VibrationImpl::Advance(float seconds) {
  // One branch runs per call, and overshoot is not carried over. With pulses of 0.5, pauses of
  // 0.25 and steps of 0.25, calls 1 and 2 are on, 3 and 4 off, and call 5 begins the next pulse.
  if (_continueTime > 0) {
    _continueTime -= seconds;
  } else if (_intervalTimer > 0) {
    _intervalTimer -= seconds;
  } else if (_loopCount > 0) {
    --_loopCount;
    _continueTime = _currentSetting.ContinueTime;
    _intervalTimer = _currentSetting.IntervalTime;
  }
  Amplitude = _continueTime > 0 ? _currentSetting.Amplitude : engine::Vec2();
  Frequency = _currentSetting.Frequency;
}

void Vibration::Declare(engine::Fields& fields) {
  fields("WeakVibSetting", WeakVibSetting);
  fields("MiddleVibSetting", MiddleVibSetting);
  fields("StrongVibSetting", StrongVibSetting);
}

void Vibration::ChangePatternBoth(Pattern pattern) {
  ChangePatternLeft(pattern);
  ChangePatternRight(pattern);
}

void Vibration::StopVibration() {
  _leftVibration.Clear();
  _rightVibration.Clear();
  _isPlay = false;
}

void Vibration::Update() {
  _leftVibration.Advance(engine::Time::Delta());
  _rightVibration.Advance(engine::Time::Delta());
}

Vibration::VibrationSettings Vibration::SettingOf(Pattern pattern) const {
  switch (_isPlay ? pattern : Pattern::IDLE) {
    case Pattern::WEAK:
      return WeakVibSetting;
    case Pattern::MIDDLE:
      return MiddleVibSetting;
    case Pattern::STRONG:
      return StrongVibSetting;
    case Pattern::IDLE:
      break;
  }
  return VibrationSettings::Basic();
}

}  // namespace game
