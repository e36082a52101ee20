/*
 * Switches between two marks and, within a group, turns off the toggle that was chosen before.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

void Toggle::Declare(Fields& fields) {
  Control::Declare(fields);
  fields("isOn", _isOn);
  fields("onMark", _onMark);
  fields("offMark", _offMark);
  fields("group", _group);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group a tap asks for on, so the chosen toggle ignores it.
  if (IsInteractable()) SetOn(!_isOn || _group);
}

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  SetOnSilently(isOn);
  onValueChanged.Emit(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
  _isOn = isOn;
  Show();
}

void Toggle::Show() {
  if (_onMark) _onMark->SetActive(_isOn);
  if (_offMark) _offMark->SetActive(!_isOn);
  if (!_isOn || !_group) return;
  // The group names the new toggle before the old one is turned off. The old one's listeners thus
  // hear first, ahead of this toggle's own signal.
  const Ref<Toggle> previous = std::exchange(_group->_chosen, this);
  if (previous && previous != this) previous->SetOn(false);
}

}  // namespace engine
