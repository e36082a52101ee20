/*
 * Carries the walk's numbers to three gauges, and opens or closes these together with the buttons.
 * The setters only store a current or a target value; each frame WalkController hands the stored
 * pairs to WalkParamWalk, whose own update lets the gauges move toward them. Both parts are looked
 * up on the same node at the start, and a missing one is skipped.
 */
#include "game/walk/hud/walk_controller.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/foundation/screen/animation_util.h"

namespace game {

ENGINE_COMPONENT(WalkParamWalk);
ENGINE_COMPONENT(WalkController);

void WalkParamWalk::Declare(engine::Fields& fields) {
  fields("MyAnimator", MyAnimator);
  fields("WalkingRange", WalkingRange);
  fields("FoundParam", FoundParam);
  fields("MarkingParam", MarkingParam);
}

void WalkParamWalk::OnCreate() {
  // Until these exist, Set and Update pass over the null pointers.
  _walkRangeSlider = std::make_unique<WalkGaugeRange>(WalkingRange);
  _walkFoundSlider = std::make_unique<WalkGaugePoint>(FoundParam);
  _walkMarkingSlider = std::make_unique<WalkGaugePoint>(MarkingParam);
  AnimationUtil::ChangeFadeAnim(MyAnimator, FadeAnimStates::Init);
}

void WalkParamWalk::Update() {
  const float frame = engine::Time::Delta();
  // The casts give the list one element type, which pointers to two different gauge classes would
  // not yield by themselves.
  for (WalkGaugeImpl* gauge :
       {static_cast<WalkGaugeImpl*>(_walkRangeSlider.get()), static_cast<WalkGaugeImpl*>(_walkFoundSlider.get()),
        static_cast<WalkGaugeImpl*>(_walkMarkingSlider.get())}) {
    if (gauge) gauge->Step(frame);
  }
}

void WalkParamWalk::Open() { AnimationUtil::ChangeFadeAnim(MyAnimator, FadeAnimStates::FadeIn); }

void WalkParamWalk::Close() { AnimationUtil::ChangeFadeAnim(MyAnimator, FadeAnimStates::FadeOut); }

void WalkParamWalk::Set(WalkGaugeImpl* gauge, int current, int target) {
  if (!gauge) return;
  gauge->SetCurrentValue(current);
  gauge->SetTargetValue(target);
}

void WalkController::Start() {
  _walkParamWalk = GetNode().Get<WalkParamWalk>();
  _walkButton = GetNode().Get<WalkButton>();
  // Comes after the lookups, because Open reaches both parts through them.
  Open();
}

void WalkController::Update() {
  if (!_walkParamWalk) return;
  // Index 0 holds the current value and index 1 the target, so the setters may be called in either
  // order, and before the start.
  _walkParamWalk->SetParamRange(_paramRange[0], _paramRange[1]);
  _walkParamWalk->SetParamFound(_paramFound[0], _paramFound[1]);
  _walkParamWalk->SetParamMarking(_paramMarking[0], _paramMarking[1]);
}

void WalkController::Open() {
  openState = true;
  if (_walkParamWalk) _walkParamWalk->Open();
  if (_walkButton) _walkButton->Open();
}

void WalkController::Close() {
  openState = false;
  if (_walkParamWalk) _walkParamWalk->Close();
  if (_walkButton) _walkButton->Close();
}

void WalkController::PressedRestButton() {
  if (_walkButton) _walkButton->PressedRestButton();
}

void WalkController::SetButtonState(bool rest, bool /*dash*/) {
  if (_walkButton) _walkButton->SetButtonState(rest, false);
}

}  // namespace game
