#include "game/care/voice/training/ui_action_preview.h"

#include "game/foundation/flow/android_back_key.h"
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
  _backHandler = Bind(&CUIActionPreview::Return);
  _state = State::SelectAction;
  SetActive(false);
}

void CUIActionPreview::SetDelegate() { ReplaceClick(m_ReturnButton, Bind(&CUIActionPreview::Return)); }

void CUIActionPreview::Terminate() {
  CVoiceUI::Terminate();
  AndroidBackKey::Remove(_backHandler);
  _backHandler = {};
}

void CUIActionPreview::OnActivated(bool active) {
  if (active) {
    AndroidBackKey::Add(_backHandler);
    EventNotifier::Notify(Event::Voice_OnActionMatch, m_Parent->CurrentAction());
  } else {
    AndroidBackKey::Remove(_backHandler);
  }
  if (OffsetRotationCamera* camera = m_Parent->RotationCamera()) camera->StartMove(active, {0, 0, 0});
}

void CUIActionPreview::Return() {
  AndroidBackKey::Remove(_backHandler);
  Audio::PlaySE(Audio::SystemSE().back);
  m_Parent->SwitchUITo(_state);
}

}  // namespace game
