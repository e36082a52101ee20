/*
 * Showing this window sends the parent's current trick as Voice_OnActionMatch, the event on which
 * the pet's trick move acts, so the preview needs no direct link to the pet. The return button and
 * the back key share one way out, to the state fixed in SetUp.
 */
#include "game/care/voice/training/ui_action_preview.h"

#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

using State = CVoiceRecognition::EState;

ENGINE_COMPONENT(CUIActionPreview);

void CUIActionPreview::Declare(engine::Fields& fields) { fields.Required("m_ReturnButton", m_ReturnButton); }

void CUIActionPreview::SetUp(CVoiceRecognition& parent) {
  CVoiceUI::SetUp(parent);
  m_OnActivated = Bind(&CUIActionPreview::OnActivated);
  SetBackKey(Bind(&CUIActionPreview::Return));
  _state = State::SelectAction;
  SetActive(false);
}

void CUIActionPreview::SetDelegate() { ReplaceClick(m_ReturnButton, Bind(&CUIActionPreview::Return)); }

void CUIActionPreview::OnActivated(bool active) {
  HoldBackKey(active);
  if (active) EventNotifier::Notify(Event::Voice_OnActionMatch, m_Parent->CurrentAction());
  // Runs on hiding too, then with false; a parent without a camera skips it.
  if (OffsetRotationCamera* camera = m_Parent->RotationCamera()) camera->StartMove(active, {0, 0, 0});
}

void CUIActionPreview::Return() {
  HoldBackKey(false);
  Audio::PlaySE(Audio::SystemSE().back);
  m_Parent->SwitchUITo(_state);
}

}  // namespace game
