#include "engine/ui/controls/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Where a point of the screen lies on the handle's track: 0 at one end and 1 at the other, unclamped.
float ShareOfTrack(const RectTransform& handle, int axis, Vec2 point) {
  const Node& track = *handle.GetNode().Parent();
  const Rect rect = RectOf(track);
  return rect.Size()[axis] > 0
             ? (track.InverseTransformPoint(Vec3(point, 0))[axis] - rect.min[axis]) / rect.Size()[axis]
             : 0;
}

void AnchorAlong(RectTransform& rect, int axis, float from, float to) {
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

}  // namespace

ENGINE_COMPONENT(Slider);
ENGINE_COMPONENT(Scrollbar);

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
  if (_value != before) onValueChanged.Emit(_value);
}

void Slider::SetValueSilently(float value) {
  _value = std::max(_min, std::min(_wholeNumbers ? std::rint(value) : value, _max));
  Show();
}

void Slider::Show() {
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) AnchorAlong(*_fill, 0, 0, share);
  if (_handle) AnchorAlong(*_handle, 0, share, share);
}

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
  const float start = _value * (1 - _handleShare);
  if (_handle) AnchorAlong(*_handle, _vertical, start, start + _handleShare);
}

}  // namespace engine
