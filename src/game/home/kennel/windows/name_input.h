#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/pattern.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "game/foundation/text/text_asset.h"

namespace game {

/// The window in which a new pet is named: type, confirm, done. It destroys itself after `OnFinished`.
class NameInput final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  const std::string& InputName() const { return _inputName; }

  engine::Action OnFinished;

 private:
  enum class State { Input, Confirming, Completed };

  void OnCreate() override;
  void Start() override;
  void OpenInput();
  void OnValueChanged(const std::string& text);
  void OnInputOk();
  void ShowConfirmPage(std::string_view titleId, std::string_view descriptionId);
  void OnNo();
  void OnYes();
  engine::Routine CompleteRoutine();
  void OnCompleteOk();

  std::shared_ptr<TextAsset> emojiPatternAsset;  ///< Matches the characters that cannot be typed.
  engine::Ref<engine::Animator> nameInputGroup, confirmGroup;
  engine::Ref<engine::Text> inputDescription, confirmTitle, confirmDescription, confirmPrintText;
  engine::Ref<engine::TextField> inputField;
  engine::Ref<engine::Button> inputOkButton, confirmYesButton, confirmNoButton, confirmOkButton;

  State state = State::Input;
  std::string _inputName;
  std::optional<engine::Pattern> ngWordPattern;  ///< Nothing while it loads.
  engine::Pattern emojiPattern;
};

}  // namespace game
