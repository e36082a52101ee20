#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite_image.h"
#include "game/care/voice/training/voice_noise_adjuster.h"
#include "game/care/voice/training/voice_recognition.h"

namespace game {

class EventArg;

/// Records the word for the chosen trick: start, a count-down, up to five seconds of the microphone, an early stop if
/// wanted, a listen, and the question whether to keep it. A kept word is stored as the trick's sample and saved.
class CUIVoiceRecord final : public CVoiceUI {
 public:
  void Declare(engine::Fields& fields) override;
  void SetUp(CVoiceRecognition& parent) override;
  void Terminate() override;

 protected:
  void SetDelegate() override {}

 private:
  void OnActivated(bool active);
  void Ready();
  void SetReadyControls(bool ready);
  void StartRecording();
  void OnStartRecording(const EventArg&);
  void CountDown();
  engine::Routine CountDownRoutine();
  void StopRecording();
  void OnStopRecording(const EventArg&);
  void OnVoiceRecorded(int result);
  void OnOutDialog(bool yes);
  void TempPreview();
  void Back();
  void Listen(bool on);
  bool IsCountingDown() const;

  engine::Ref<engine::Button> m_ReturnButton;
  engine::Ref<engine::Button> m_StartRecordingButton;
  engine::Ref<VoiceNoiseAdjuster> _voiceNoiseAdjuster;
  engine::Ref<engine::Button> m_StopRecordingButton;
  engine::Ref<engine::Node> m_ButtonPlayImage;
  engine::Ref<engine::SpriteImage> m_ButtonGauge;
  engine::Ref<engine::Node> m_CountDownObject;
  engine::Ref<engine::Animator> m_CountDownAnimator;
  bool m_IsRecorded = false;
  engine::Ref<engine::Button> m_VoicePreviewButton;
  bool _isTutorialPlayed = false;
  bool _isListening = false;
  bool _isCountingDown = false;
  CVoiceRecognition::EState _state = CVoiceRecognition::EState::SelectAction;
};

}  // namespace game
