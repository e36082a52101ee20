#pragma once

#include "engine/ui/controls/button.h"
#include "game/care/voice/training/voice_recognition.h"

namespace game {

/// Plays the word recorded for the chosen trick, or the recording not yet kept.
class CUIVoicePreview final : public CVoiceUI {
 public:
  void Declare(engine::Fields& fields) override;
  void SetUp(CVoiceRecognition& parent) override;

  void SetReturnState(CVoiceRecognition::EState state) { m_ReturnState = state; }

 protected:
  void SetDelegate() override;

 private:
  void OnActivated(bool active);
  void Play();
  void Return();

  engine::Ref<engine::Button> m_ReturnButton, m_PlayButton;
  CVoiceRecognition::EState m_ReturnState = CVoiceRecognition::EState::SelectAction;
};

}  // namespace game
