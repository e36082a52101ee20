/*
 * Plays a slide in one of two ways, drawn at the approach: climb up and slide down once, or run at
 * it from the other direction several times. `_sliderState` records how far the climb has got, and
 * `_inNear` whether the pet has come close. The leave reads both, finishes a climb or slide under
 * way, and only then walks the pet out.
 */
#include "game/home/furniture/slider.h"

#include "engine/core/log.h"

namespace game {

using engine::Routine;
using engine::Seconds;
using engine::Vec3;

ENGINE_COMPONENT(Interior_Slider);

void Interior_Slider::SliderScale::Declare(engine::Fields& fields) {
  fields("step", step);
  fields("animalScale", animalScale);
  fields("rangeScale", rangeScale);
}

void Interior_Slider::Declare(engine::Fields& fields) {
  Interior_Base::Declare(fields);
  fields("SliderScales", SliderScales);
}

Vec3 Interior_Slider::GetStepUpPosition(int step, float scale) const {
  constexpr float kSameSize = 0.01f;
  step = ClampStep(step);
  for (const SliderScale& fit : SliderScales) {
    // Sizes match within 0.01, so a pet of 0.505 takes an entry for 0.5, and the first match wins.
    // Its `rangeScale` then stretches z alone; without a match the base scales x and z by the
    // size.
    if (fit.step != step || fit.animalScale < scale - kSameSize || fit.animalScale > scale + kSameSize) continue;
    return GetStepPosition(step) + ToWorldOffset(StepSettings[step].UpOffset * Vec3(1, 1, fit.rangeScale));
  }
  return Interior_Base::GetStepUpPosition(step, scale);
}

// No leave will run to reset these. A stale state would make the leave that opens the next play
// slide a pet that is not on the slider.
void AnimalSlideSlider::OnAbandon() {
  _sliderState = SliderState::NONE;
  _inNear = false;
}

Routine AnimalSlideSlider::OnApproachSlider() {
  constexpr int kFirstStart = 2;
  _isNegative = Toss(DirectionFix, DirectionNegative);
  co_await CircleTo(Interior().GetStepUpPosition(End()), Interior().GetStepPosition(End()), kTrotMps);
  _inNear = true;
  co_await WalkTo(Interior().GetStepUpPosition(kFirstStart + End(), Size()), kBriskMps);
  StartMoveRoutine(_isNegative ? OnNegativeSlider() : OnPositiveSlider(/*leave=*/false));
}

Routine AnimalSlideSlider::OnPositiveSlider(bool leave) {
  // A draw below zero means no pause at the top.
  constexpr Spread kTopSeconds{-0.2f, 2};
  // Every stage is entered by its state, so that a second call can take up a play that was broken
  // off. In STAY, for example, it skips the turn and the climb, and a leaving pet also skips the
  // pause.
  if (_sliderState == SliderState::NONE) {
    co_await OnTurnTarget(Interior().GetStepPosition(0), kClosely);
    _sliderState = SliderState::CLIMB;
  }
  if (_sliderState == SliderState::CLIMB) {
    engine::LogInfo("{0:F3}", glm::distance(Interior().GetNode().Position(), GetNode().Position()));
    co_await _animalAnimation->OnSliderPositive(/*slide=*/false);
    _sliderState = SliderState::STAY;
  }
  if (_sliderState == SliderState::STAY) {
    if (const float seconds = leave ? 0 : kTopSeconds.Draw(); seconds > 0) co_await Seconds(seconds);
    _sliderState = SliderState::SLIDE;
  }
  co_await _animalAnimation->OnSliderPositive(/*slide=*/true);
  PutOnFloor();
  _isNegative = true;
  // This must come before `LeaveByItself`, since the leave would take any other state for an
  // unfinished play and ask for the slide again.
  _sliderState = SliderState::NONE;
  if (!leave) LeaveByItself();
}

Routine AnimalSlideSlider::OnNegativeSlider() {
  constexpr Spread kPauseSeconds{-0.2f, 1};
  co_await OnTurnTarget(Interior().GetStepPosition(0), kClosely);
  // The upper bound is exclusive, which makes three to five runs.
  for (int runsLeft = engine::Random::Range(3, 6); runsLeft > 0; --runsLeft) {
    // Marked as a jump, so that a leave asked for during a run waits until the driver reports its
    // end.
    co_await Leap(_animalAnimation->OnSliderNegative());
    co_await Seconds(runsLeft > 1 ? kPauseSeconds.Draw() : 0);
  }
  LeaveByItself();
}

Routine AnimalSlideSlider::OnLeaveSlider() {
  // Passing true keeps the finished slide from calling `LeaveByItself`, which would start the
  // leave anew from within itself.
  if (_sliderState != SliderState::NONE) co_await OnPositiveSlider(/*leave=*/true);
  co_await OnWaitStopped(false);
  // A pet stopped before it came close has no end to walk out by, and goes straight to the free
  // floor.
  if (_inNear) {
    const Vec3 goal = Interior().GetStepUpPosition(End());
    co_await TurnAwayToward(goal);
    co_await CircleTo(goal, Interior().GetStepPosition(End()), kWalkMps);
    _inNear = false;
  }
  co_await OnBacktoActiveArea();
  TakeOver(OnApproachSlider());
}

}  // namespace game
