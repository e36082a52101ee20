/*
 * Adds holding, drag filtering and on/off switching to the engine's button. The first two override
 * its pointer handlers and still call the base versions, while the switch is a separate component
 * that subscribes to the click of the button on its node.
 */
#include "game/foundation/widgets/buttons.h"

#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(LongTapButton);
ENGINE_COMPONENT(SwitchingButton);
ENGINE_COMPONENT(TapButton);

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
  // Ends the hold without emitting onTapUp, so a listener cannot count on one for each onTapDown.
  Button::OnDisable();
  _isPush = false;
}

void TapButton::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  // Reset on the next press and not on release, so the flag still stands when the click arrives.
  _dragged = false;
}

void TapButton::OnPointerClick(const engine::PointerEvent& event) {
  if (!_dragged) Button::OnPointerClick(event);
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
  // The state flips after the signal, so a listener called by it still reads the old one from
  // isOn. If that listener calls changeSwitchActive itself, this line inverts the state it set.
  changeSwitchActive(!_isOn);
}

void SwitchingButton::changeSwitchActive(bool on) {
  _isOn = on;
  if (_buttonText) _buttonText->SetText(_isOn ? onText : offText);
}

}  // namespace game
