/*
 * Shows a count against its target as two texts and a slider that eases toward their ratio. The
 * setters clamp the numbers and rewrite the texts at once, while Step, given the time passed,
 * moves the slider and switches the icon once it is full.
 */
#include "game/walk/hud/walk_gauge.h"

#include <algorithm>

namespace game {

void WalkTextSlider::Declare(engine::Fields& fields) {
  fields("IconAnimator", IconAnimator);
  fields("CurrentText", CurrentText);
  fields("TargetText", TargetText);
  fields("MySlider", MySlider);
}

WalkGaugeImpl::WalkGaugeImpl(WalkTextSlider slider) : _textSlider(std::move(slider)) {
  if (_textSlider.IconAnimator) _iconBaseLayerIndex = _textSlider.IconAnimator->GetLayerIndex("Base Layer");
}

void WalkGaugeImpl::SetCurrentValue(int current) {
  _currentValue = std::clamp(current, 0, kMostShown);
  SetValues();
}

void WalkGaugeImpl::SetTargetValue(int target) {
  _targetValue = std::clamp(target, 0, kMostShown);
  SetValues();
}

void WalkGaugeImpl::SetValues() {
  if (_textSlider.CurrentText) _textSlider.CurrentText->SetText(std::to_string(_currentValue));
  if (_textSlider.TargetText) _textSlider.TargetText->SetText(std::to_string(_targetValue) + GetUnitString());
}

void WalkGaugeImpl::Step(float seconds) {
  constexpr float kRate = 3;
  constexpr float kLeast = 0.005f;
  engine::Slider* slider = _textSlider.MySlider.Get();
  if (!slider) return;
  // 5 of 10 gives 0.5; a target of 0 gives an empty slider instead of a division by zero.
  const float goal = _targetValue > 0
                         ? std::clamp(static_cast<float>(_currentValue) / static_cast<float>(_targetValue), 0.0f, 1.0f)
                         : 0.0f;
  const float value = slider->Value();
  const float step = (goal - value) * seconds * kRate;
  // From 0 toward 0.5 in 0.02 s the step is 0.5 * 0.02 * 3 = 0.03. A gap under 0.005, or a
  // negative one, jumps to the goal; easing alone would only creep toward the 1 that the icon
  // waits for.
  slider->SetValueSilently(step < kLeast * kRate * seconds ? goal : value + step);
  if (const auto& icon = _textSlider.IconAnimator) {
    const int layer = std::max(_iconBaseLayerIndex, 0);
    const char* state = slider->Value() >= 1 ? "ui_param_walking_on" : "ui_param_walking_off";
    // Played only on a change of state, not on each frame.
    if (!icon->IsInState(state, layer)) icon->Play(state, layer);
  }
}

}  // namespace game
