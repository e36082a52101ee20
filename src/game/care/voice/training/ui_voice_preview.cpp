/*
 * Plays either the fresh recording or the word stored for the parent's current trick.
 * IsTempPreview, which the recording window sets before it switches here, decides between them and
 * also how Return ends.
 */
#include "game/care/voice/training/ui_voice_preview.h"

#include "game/care/voice/input/common_voice_ui_controller.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"
#include "game/save/voice/voice_data.h"

namespace game {

using State = CVoiceRecognition::EState;

ENGINE_COMPONENT(CUIVoicePreview);

void CUIVoicePreview::Declare(engine::Fields& fields) {
  fields.Required("m_ReturnButton", m_ReturnButton);
  fields.Required("m_PlayButton", m_PlayButton);
}

void CUIVoicePreview::SetUp(CVoiceRecognition& parent) {
  CVoiceUI::SetUp(parent);
  m_OnActivated = Bind(&CUIVoicePreview::OnActivated);
  SetBackKey(Bind(&CUIVoicePreview::Return));
  SetActive(false);
}

void CUIVoicePreview::SetDelegate() {
  ReplaceClick(m_ReturnButton, Bind(&CUIVoicePreview::Return));
  ReplaceClick(m_PlayButton, Bind(&CUIVoicePreview::Play));
}

void CUIVoicePreview::OnActivated(bool active) {
  CCommonVoiceUIController::WaveActivate(active);
  HoldBackKey(active);
}

void CUIVoicePreview::Play() {
  // Checked before the stored words, because the trick may still have an older word, or none,
  // while the fresh recording waits to be kept.
  if (m_Parent->IsTempPreview) return EventNotifier::Notify(Event::UI_OnVoicePreviewRequestedTemp);
  const EActions action = m_Parent->CurrentAction();
  if (!VoiceData::ContainsKeyInVoiceData(action)) {
    return EventNotifier::Notify(Event::UI_DispPopUpDialog, TextData::GetText("Voice_PleaseRegistVoice"));
  }
  EventNotifier::Notify(Event::UI_OnVoicePreviewRequested, action);
}

void CUIVoicePreview::Return() {
  HoldBackKey(false);
  Audio::PlaySE(Audio::SystemSE().back);
  // The switch comes before the notice below, because the recording window listens for
  // UI_OnVoiceRecorded only while it is shown.
  m_Parent->SwitchUITo(m_ReturnState);
  if (!m_Parent->IsTempPreview) return;
  // The recording window, shown again, asks once more whether to keep the recording.
  m_Parent->IsTempPreview = false;
  // OnVoiceRecorded takes 1 as a good recording, so the preview button, which Ready hides, also
  // appears again.
  EventNotifier::Notify(Event::UI_OnVoiceRecorded, 1);
}

}  // namespace game
