/*
 * Records one word as a chain of events. The start button sends a request that this window hears
 * itself; it then asks for the microphone, counts down and announces the end of the count-down.
 * The result arrives as UI_OnVoiceRecorded and picks the dialog, and a yes to a good recording
 * stores it for the parent's current trick. A listen in between leaves for the preview window,
 * which sends the same result again on its return.
 */
#include "game/care/voice/training/ui_voice_record.h"

#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/input/common_voice_ui_controller.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/permissions/permission_utility.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/system/system_data.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"

namespace game {

using engine::Routine;
using State = CVoiceRecognition::EState;

namespace {
// The count-down lasts as long as the animator stays in this state.
constexpr char kCountDownState[] = "Countdown_In";
}

ENGINE_COMPONENT(CUIVoiceRecord);

void CUIVoiceRecord::Declare(engine::Fields& fields) {
  fields.Required("m_ReturnButton", m_ReturnButton);
  fields.Required("m_StartRecordingButton", m_StartRecordingButton);
  fields.Required("_voiceNoiseAdjuster", _voiceNoiseAdjuster);
  fields.Required("m_StopRecordingButton", m_StopRecordingButton);
  fields.Required("m_ButtonPlayImage", m_ButtonPlayImage);
  fields.Required("m_ButtonGauge", m_ButtonGauge);
  fields.Required("m_CountDownObject", m_CountDownObject);
  fields.Required("m_VoicePreviewButton", m_VoicePreviewButton);
}

void CUIVoiceRecord::SetUp(CVoiceRecognition& parent) {
  CVoiceUI::SetUp(parent);
  m_OnActivated = Bind(&CUIVoiceRecord::OnActivated);
  SetBackKey(Bind(&CUIVoiceRecord::Back));
  CVoiceInputManager::SetRecordingGauge(m_ButtonGauge);
  m_CountDownAnimator = m_CountDownObject->Get<engine::Animator>();
  _state = State::SelectAction;
  ReplaceClick(m_ReturnButton, Bind(&CUIVoiceRecord::Back));
  ReplaceClick(m_VoicePreviewButton, Bind(&CUIVoiceRecord::TempPreview));
  m_VoicePreviewButton->GetNode().SetActive(false);
  SetButtonLabel(m_VoicePreviewButton, "Voice_VoicePreview");
  ReplaceClick(m_StartRecordingButton, Bind(&CUIVoiceRecord::StartRecording));
  ReplaceClick(m_StopRecordingButton, Bind(&CUIVoiceRecord::StopRecording));
  SetActive(false);
}

void CUIVoiceRecord::Terminate() {
  CVoiceUI::Terminate();
  Listen(false);
  SystemData::SaveAsync();  // Keeps the noise setting.
}

void CUIVoiceRecord::Listen(bool on) {
  // Ready, OnActivated and Terminate can all call this without knowing the present state: a
  // repeated value does nothing, so no handler is added twice.
  if (on == _isListening) return;
  _isListening = on;
  if (!on) {
    EventNotifier::RemoveListener(Event::UI_OnStartRecordingRequested, this);
    EventNotifier::RemoveListener(Event::UI_OnStopRecorgingRequested, this);
    EventNotifier::RemoveListener(Event::UI_OnVoiceRecorded, this);
    return;
  }
  EventNotifier::AddListener(Event::UI_OnStartRecordingRequested, Bind(&CUIVoiceRecord::OnStartRecording));
  EventNotifier::AddListener(Event::UI_OnStopRecorgingRequested, Bind(&CUIVoiceRecord::OnStopRecording));
  EventNotifier::AddListener(Event::UI_OnVoiceRecorded, Bind(&CUIVoiceRecord::OnVoiceRecorded));
}

void CUIVoiceRecord::SetReadyControls(bool ready) {
  m_StartRecordingButton->GetNode().SetActive(ready);
  _voiceNoiseAdjuster->GetNode().SetActive(ready);
  m_StopRecordingButton->GetNode().SetActive(!ready);
}

void CUIVoiceRecord::OnActivated(bool active) {
  if (!active) {
    SetReadyControls(false);
    m_VoicePreviewButton->GetNode().SetActive(false);
    Listen(false);
    HoldBackKey(false);
    return;
  }
  // The tutorial is started at most once by this window. Ready is passed on as its callback, so
  // the listeners and the back key wait until it is called.
  if (!_isTutorialPlayed && UserData::PlayTutorial(TutorialType::Training2)) {
    _isTutorialPlayed = true;
    // Hiding the window leaves the stop button active through SetReadyControls(false), so it is
    // put away until Ready sets the controls.
    m_StopRecordingButton->GetNode().SetActive(false);
    return Tutorial::Play(TutorialType::Training2, Bind(&CUIVoiceRecord::Ready));
  }
  Ready();
}

void CUIVoiceRecord::Ready() {
  SetReadyControls(true);
  m_VoicePreviewButton->GetNode().SetActive(false);
  Listen(true);
  HoldBackKey(true);
}

void CUIVoiceRecord::StartRecording() {
  // With the return button hidden in CountDown, this leaves no way back out of the window during
  // the count-down.
  HoldBackKey(false);
  EventNotifier::Notify(Event::UI_OnStartRecordingRequested, true);
}

void CUIVoiceRecord::OnStartRecording(const EventArg&) {
  // The input manager has armed itself for a sample already, and waits for the count-down to end.
  PermissionUtility::Instance().PermissionDialog(PermissionType::Microphone, "Permission_Microphone",
                                                 "Permission_Microphone_Setting", Bind(&CUIVoiceRecord::CountDown));
}

void CUIVoiceRecord::CountDown() {
  // What is hidden here, the start controls, the play image and the return button, comes back in
  // OnStopRecording.
  StartRoutine(CountDownRoutine());
  SetReadyControls(false);
  m_ButtonPlayImage->SetActive(false);
  m_ReturnButton->GetNode().SetActive(false);
}

Routine CUIVoiceRecord::CountDownRoutine() {
  m_CountDownObject->SetActive(true);
  // The display starts hidden, and its animator comes with it.
  if (!m_CountDownAnimator) m_CountDownAnimator = m_CountDownObject->Get<engine::Animator>();
  // Set before the first wait, because the animator is not yet in its count-down state and
  // IsCountingDown would otherwise let a stop through.
  _isCountingDown = true;
  // An animator that has never run keeps no parameters, so the bool is set once it has.
  co_await engine::NextFrame();
  if (m_CountDownAnimator) m_CountDownAnimator->SetBool("In", true);
  // Gives the animator a frame to enter the state; the loop below ends at once if it is not there
  // yet. Without an animator the whole count-down is just these two frames.
  co_await engine::NextFrame();
  while (m_CountDownAnimator && m_CountDownAnimator->IsInState(kCountDownState)) co_await engine::NextFrame();
  if (m_CountDownAnimator) m_CountDownAnimator->SetBool("In", false);
  m_CountDownObject->SetActive(false);
  _isCountingDown = false;
  // Sent after the flag is cleared, so that the stop button already works when the listeners hear
  // of it.
  EventNotifier::Notify(Event::UI_OnOutCountDown);
  CCommonVoiceUIController::WaveActivate(true);
  CCommonVoiceUIController::WaveAnimating(true);
}

bool CUIVoiceRecord::IsCountingDown() const {
  return _isCountingDown || (m_CountDownAnimator && m_CountDownAnimator->IsInState(kCountDownState));
}

void CUIVoiceRecord::StopRecording() {
  // During the count-down the button does nothing.
  if (!IsCountingDown()) EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
}

// Reached through the event and not straight from the button, so a stop requested elsewhere resets
// the window in the same way.
void CUIVoiceRecord::OnStopRecording(const EventArg&) {
  CCommonVoiceUIController::WaveActivate(false);
  CCommonVoiceUIController::WaveAnimating(false);
  SetReadyControls(true);
  m_ButtonPlayImage->SetActive(true);
  m_ReturnButton->GetNode().SetActive(true);
  m_ButtonGauge->fillAmount = 0;
}

// A result of 1 is a good recording and -1 means that the microphone could not be used, which gets
// a plain message without a question. Other values are a failed try, where the dialog asks about
// that instead.
void CUIVoiceRecord::OnVoiceRecorded(int result) {
  HoldBackKey(false);
  // OnOutDialog reads this to know which question was answered, so it is set before the dialog is
  // shown.
  m_IsRecorded = result == 1;
  if (result == -1) {
    const bool denied =
        PermissionUtility::Instance().IsHasMicrophonePermission() == PermissionUtility::PermissionStatus::Denied;
    EventNotifier::Notify(Event::UI_DispPopUpDialog,
                          TextData::GetText(denied ? "Permission_Microphone_Setting" : "Permission_Microphone"));
  } else {
    // Added before the dialog is requested, so that an answer finds its handler.
    EventNotifier::AddOneListener(Event::UI_OnOutYesNoDialog, Bind(&CUIVoiceRecord::OnOutDialog));
    EventNotifier::Notify(Event::UI_DispYesNoDialog,
                          TextData::GetText(m_IsRecorded ? "Voice_RegistSuccess" : "Voice_RegistFailure"));
  }
  m_VoicePreviewButton->GetNode().SetActive(m_IsRecorded);
}

void CUIVoiceRecord::OnOutDialog(bool yes) {
  // An answer that comes after the window was left must not store anything or switch windows.
  if (!m_IsActivated || !m_Parent) return;
  if (m_IsRecorded && yes) {
    // A copy, so that a later recording never changes the stored one.
    const auto recording = CVoiceInputManager::s_VoiceSample();
    // With no sample at hand, the copy is empty.
    const std::vector<float> copy = recording ? *recording : std::vector<float>();
    // Stored before the switch, because the list is built anew when it is shown: it reads the
    // check marks then and sets the parent's current trick from its cursor.
    CVoiceAnalizer::RegistVoice(m_Parent->CurrentAction(), copy);
    m_Parent->SwitchUITo(State::SelectAction);
    UserData::AddAchievementCount(AchievementType::Traning, 1);
    VoiceData::SaveAsync();
    UserData::DoAutoSave();
  } else if (m_IsRecorded) {
    m_VoicePreviewButton->GetNode().SetActive(false);
    // A good recording that is turned down keeps the window open for another try, so the back key,
    // let go in OnVoiceRecorded, is taken again.
    HoldBackKey(true);
  } else if (!yes) {
    // After a failed try, no leads back to the list, while yes stays here with the start controls.
    m_Parent->SwitchUITo(State::SelectAction);
  }
}

void CUIVoiceRecord::TempPreview() {
  // The question about keeping the recording is still open at this point; it is asked again after
  // the preview.
  EventNotifier::Notify(Event::UI_HideYesNoDialog);
  // The flag and the return state are set before the switch, since the preview window relies on
  // both.
  m_Parent->IsTempPreview = true;
  m_Parent->SetVoicePreviewReturnState(State::VoiceRecord);
  m_Parent->SwitchUITo(State::VoicePreview);
}

void CUIVoiceRecord::Back() {
  Audio::PlaySE(Audio::SystemSE().back);
  m_Parent->SwitchUITo(_state);
}

}  // namespace game
