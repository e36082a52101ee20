#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace game {

/// "ui_option_extra:UIOptionExtra": offers to delete all downloaded content, after which the game quits.
class UIOptionExtra final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// When it has closed without deleting. It then destroys itself.
  engine::Action OnBackRoom;

 private:
  void Start() override;

  void TakeNoMoreAnswers();
  void OnDecideButton();
  void OnBackButton();
  engine::Routine Finish();

  engine::Ref<engine::Animator> _topGroup;
  std::vector<engine::Ref<engine::Text>> _cashClearTexts;
  std::vector<engine::Ref<engine::Button>> _decideButtons, _backButtons;
};

}  // namespace game
