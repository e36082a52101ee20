/*
 * Turns a press or drag along the track into a value between the two ends, and shows it by
 * anchoring the fill and the handle. Both go through `SetValue`, so a press moves the handle at
 * once.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/controls/track.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Declare(Fields& fields) {
  Control::Declare(fields);
  fields("value", _value);
  fields("min", _min);
  fields("max", _max);
  fields("wholeNumbers", _wholeNumbers);
  fields("fill", _fill);
  fields.Required("handle", _handle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable() && _handle) SetValue(Lerp(_min, _max, ShareOfTrack(*_handle, 0, event.position)));
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  // Compared after rounding and clamping, so a drag within one whole number emits nothing.
  if (_value != before) onValueChanged.Emit(_value);
}

void Slider::SetValueSilently(float value) {
  // Rounds before it clamps, so a fractional end still holds: with a maximum of 2.5, 2.7 rounds to
  // 3 and ends at 2.5.
  _value = std::max(_min, std::min(_wholeNumbers ? std::rint(value) : value, _max));
  Show();
}

void Slider::Show() {
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) AnchorAlong(*_fill, 0, 0, share);
  if (_handle) AnchorAlong(*_handle, 0, share, share);
}

}  // namespace engine
