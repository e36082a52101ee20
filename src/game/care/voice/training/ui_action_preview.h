#pragma once

#include "engine/ui/controls/button.h"
#include "game/care/voice/training/voice_recognition.h"

namespace game {

/// The pet does the chosen trick while the camera glides to a view of the whole pet.
class CUIActionPreview final : public CVoiceUI {
 public:
  void Declare(engine::Fields& fields) override;
  void SetUp(CVoiceRecognition& parent) override;

 protected:
  void SetDelegate() override;

 private:
  void OnActivated(bool active);
  void Return();

  engine::Ref<engine::Button> m_ReturnButton;
  CVoiceRecognition::EState _state = CVoiceRecognition::EState::SelectAction;
};

}  // namespace game
