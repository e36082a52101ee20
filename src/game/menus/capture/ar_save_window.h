#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/signal.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace game {

/// Asks whether to keep a capture.
class ARSaveSelectionPopup final : public engine::Component {
 public:
  enum class ESelection { Cancel, Confilm };

  void Declare(engine::Fields& fields) override;

  /// `finishNotify` runs once the prompt has faded.
  void OpenPopup(engine::Callback<void(ESelection)> finishNotify);
  void ClosePopup(ESelection selection);

  engine::Ref<engine::Animator> BgAnimator;

 private:
  void Start() override;

  void Fade(bool shown);
  engine::Routine NotifyRoutine(ESelection selection);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _cancelButton, _confilmButton;
  float _waitTimer = 0.5f;  ///< Seconds from the answer to the callback.
  engine::Callback<void(ESelection)> _finishNotify;
};

/// "paid_add:Paid_Add": the prompt, over a dimmed screen.
class ARSaveWindow final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// `onAnswer` gets true to keep the capture. The photo, or the video's first picture, is shown above the question.
  void OpenWindow(std::shared_ptr<engine::Texture> picture, engine::Callback<void(bool)> onAnswer);

 private:
  void OnCreate() override;

  engine::Ref<ARSaveSelectionPopup> _popup;
  engine::Ref<engine::Animator> _bgAnimator;
  engine::Ref<engine::RawImage> _photo;
  engine::Ref<engine::Node> _photoFrame;  ///< Around the photo, shown with it.
};

/// A plain window to save or cancel, whose owner gives it its texts.
class UISavePhotoWindow final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void SetupText(const std::string& description, const std::string& save, const std::string& cancel);
  void ClickSaveButton() { OnClickSave.Emit(); }
  void ClickCancelButton() { OnClickCancel.Emit(); }

  engine::Signal<> OnClickSave, OnClickCancel;

 private:
  engine::Ref<engine::Text> _mainText, _saveText, _cancelText;
};

}  // namespace game
