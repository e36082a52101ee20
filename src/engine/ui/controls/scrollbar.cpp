/*
 * Turns a press or drag on the bar into a value from 0 to 1, and draws that value by anchoring the
 * handle along its track. A finger goes through `SetValue`, which emits a change; an owner that
 * only mirrors its state uses `Follow`.
 */
#include "engine/ui/controls/scrollbar.h"

#include "engine/ui/controls/track.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(Scrollbar);

void Scrollbar::Declare(Fields& fields) {
  Control::Declare(fields);
  fields("value", _value);
  fields("handleShare", _handleShare);
  fields("vertical", _vertical);
  fields.Required("handle", _handle);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!IsInteractable() || !_handle) return;
  // Puts the handle's middle under the finger: with a share of 0.2, the track from 0.1 to 0.9 maps
  // to values 0 to 1.
  SetValue(InverseLerp(_handleShare / 2, 1 - _handleShare / 2, ShareOfTrack(*_handle, _vertical, event.position)));
}

void Scrollbar::SetValue(float value) {
  const float before = _value;
  Follow(value, _handleShare);
  if (_value != before) onValueChanged.Emit(_value);
}

void Scrollbar::Follow(float value, float handleShare) {
  _value = Clamp01(value);
  _handleShare = Clamp01(handleShare);
  Show();
}

void Scrollbar::Show() {
  // The handle's start has only the rest of the track to travel: value 1 with share 0.2 spans 0.8
  // to 1.
  const float start = _value * (1 - _handleShare);
  if (_handle) AnchorAlong(*_handle, _vertical, start, start + _handleShare);
}

}  // namespace engine
