#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/care/voice/training/training_action_icon.h"
#include "game/care/voice/training/voice_ui.h"

namespace game {

class EventArg;

/// The training screen's list of tricks: choose one to record its word, to listen to the word, or to watch the pet do
/// it. A trick that has a word shows a check mark.
class CUISelectAction final : public CVoiceUI {
 public:
  void Declare(engine::Fields& fields) override;
  void SetUp(CVoiceRecognition& parent) override;
  void Terminate() override;

  /// While the how-to-play covers the window, the back key is not its own.
  void TutorialLock(bool isLock);
  int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }

 private:
  void OnActivated(bool active);
  void SetUpActionButtons();
  void SetUpIcon(CommonItem& icon, int index);
  void Decide();
  void OnOutDialog(bool yes);
  void OnActionPressed(EActions action);
  void Back();
  bool HasCurrentTrick() const { return !m_ActionData.empty(); }
  bool IsRecorded() const;

  engine::Ref<engine::Button> m_DecideButton, m_ReturnButton, m_VoicePreviewButton, m_ActionPreviewButton;
  engine::Ref<engine::Text> m_WindowMainText, m_VoicePreviewText, m_ActionPreviewText, m_DecideText;
  engine::Ref<CommonItemWindow> m_ItemWindow;
  std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;  ///< One for each row of the training table with an icon.
  std::vector<TrainingActionData> m_ActionData;
};

}  // namespace game
