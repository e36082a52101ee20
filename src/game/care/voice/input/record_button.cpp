/*
 * Turns a press into a start request and its release into a stop request on the event bus, each
 * after the base button's handling and before the button's own signal.
 */
#include "game/care/voice/input/record_button.h"

#include "game/foundation/flow/event_notifier.h"

namespace game {

ENGINE_COMPONENT(CRecordButton);

void CRecordButton::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  m_IsRecording = true;
  EventNotifier::Notify(Event::UI_OnStartRecordingRequested, false);
  DownButtonEvent.Emit();
}

void CRecordButton::OnPointerUp(const engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  m_IsRecording = false;
  EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
  UpButtonEvent.Emit();
}

}  // namespace game
