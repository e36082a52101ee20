#include "game/foundation/widgets/buttons.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(LongTapButton);
ENGINE_COMPONENT(SwitchingButton);
ENGINE_COMPONENT(DropdownEx);

void LongTapButton::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  _isPush = true;
  onTapDown.Emit();
}

void LongTapButton::OnPointerUp(const engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  _isPush = false;
  onTapUp.Emit();
}

void LongTapButton::Update() {
  Button::Update();
  if (_isPush) LongTapEvent.Emit();
}

// A hidden button never hears the finger lift.
void LongTapButton::OnDisable() {
  Button::OnDisable();
  _isPush = false;
}

void SwitchingButton::Declare(engine::Fields& fields) {
  fields("firstOn", firstOn);
  fields("onText", onText);
  fields("offText", offText);
}

void SwitchingButton::Start() {
  GetNode().Get<engine::Button>()->onClick.Add(Bind(&SwitchingButton::onClick));
  _buttonText = GetNode().GetInChildren<engine::Text>();
  if (_buttonText) changeSwitchActive(firstOn);
}

void SwitchingButton::onClick() {
  (_isOn ? toOnEvent : toOffEvent).Emit();
  changeSwitchActive(!_isOn);
}

void SwitchingButton::changeSwitchActive(bool on) {
  _isOn = on;
  if (_buttonText) _buttonText->SetText(_isOn ? onText : offText);
}

void DropdownEx::OnPointerClick(const engine::PointerEvent& event) {
  Dropdown::OnPointerClick(event);
  OnClick();
}

void DropdownEx::OnListOpened(engine::ScrollArea& list) {
  DropdownList = list;
  _stepIndex = 0;
  const engine::Node& content = list.Content().GetNode();
  if (content.ChildCount() > 0) _stepOffset = RectOf(content.Child(0)).Size().y;
}

void DropdownEx::Update() {
  Dropdown::Update();
  if (!DropdownList || _stepOffset <= 0) return;
  const float y = DropdownList->Content().AnchoredPosition().y;
  if (std::abs(y - _stepOffset * static_cast<float>(_stepIndex)) < _stepOffset) return;
  Audio::PlaySE(Audio::SystemSE().snd_se_0041);
  _stepIndex = engine::FloorToInt(y / _stepOffset);
}

}  // namespace game
