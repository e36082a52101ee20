#pragma once

#include <vector>

#include "game/menus/windows/button_wiring.h"
#include "game/play/toys/toy_menu.h"

namespace game {

class CatchToyCamera;
class UIOperationGuide;

/// The base of the menus that throw a toy for the pets (the room's toys and the discs). Besides the item window it has
/// the top buttons (throw, choose a toy, leave), the throw buttons (the area to hold, its guide, back), the buttons to
/// stroke the pet that brought the toy or to take it, and the two that turn the view. Its buttons write into the
/// command block and `NextAction` of the thrower, a `CatchToyPlayer` of the kind `Thrower`.
template <class Param, class Thrower>
class ThrowMenu : public ToyMenu<Param> {
 protected:
  using State = MenuCommonBase::State;

  void DeclareThrowButtons(engine::Fields& fields) {
    fields.Required("topButtonGroup", _topButtonGroup);
    fields.Required("topThrowButton", _topThrowButton);
    fields.Required("topThrowText", _topThrowText);
    fields.Required("selectButton", _selectButton);
    fields.Required("topBackButton", _topBackButton);
    fields.Required("throwButtonGroup", _throwButtonGroup);
    fields.Required("throwRangeButton", _throwRangeButton);
    fields.Required("operationGuide", _operationGuide);
    fields.Required("throwBackButton", _throwBackButton);
    fields.Required("receiveButtonGroup", _receiveButtonGroup);
    fields.Required("strokButton", _strokButton);
    fields.Required("strokText", _strokText);
    fields.Required("takeButton", _takeButton);
    fields.Required("takeText", _takeText);
    fields.Required("camRotateGrp", _camRotateGrp);
    fields.Required("leftCamRotateButton", _leftCamRotateButton);
    fields.Required("rightCamRotateButton", _rightCamRotateButton);
  }

  /// Shows the throw buttons.
  virtual void InitThrowState() = 0;

  /// Whether the thrower waits for a request; only then do the top buttons make one.
  bool Waiting() const {
    using Next = typename Thrower::NextActionType;
    return _catchToyPlayer && _catchToyPlayer->NextAction.value_or(Next::None) == Next::None;
  }

  void OnTopThrowButton() {
    if (this->_state != State::Parent || !Waiting()) return;
    this->ChangeState(State::Game);
    InitThrowState();
    Audio::PlaySE(Audio::SystemSE().next);
  }

  /// The finger lands on the throw area: the draw begins, and the throw back button goes until the throw is over.
  /// False, and nothing changes, outside play.
  bool PressThrow() {
    if (this->_state != State::Game || !_catchToyPlayer) return false;
    _catchToyPlayer->Command.ThrowStart = true;
    _catchToyPlayer->Command.ThrowHold = true;
    this->Fade(engine::Ref<engine::Node>(_throwBackButton->GetNode().Parent()), FadeAnimStates::FadeOut);
    _throwBackButton->SetInteractable(false);
    return true;
  }

  void WireReceiveButtons() {
    for (const auto& button : _strokButton) ReplaceClick(button, this->Bind(&ThrowMenu::OnStroke));
    for (const auto& button : _takeButton) ReplaceClick(button, this->Bind(&ThrowMenu::OnTake));
  }

  void OnStroke() {
    if (this->_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->Command.Stroke = true;
    this->Fade(_receiveButtonGroup, FadeAnimStates::FadeOut);
  }

  void OnTake() {
    if (this->_state == State::Game && _catchToyPlayer) _catchToyPlayer->Command.Take = true;
  }

  engine::Ref<engine::Node> _topButtonGroup;
  engine::Ref<engine::Button> _topThrowButton;
  engine::Ref<engine::Text> _topThrowText;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::Button> _topBackButton;
  engine::Ref<engine::Node> _throwButtonGroup;
  engine::Ref<LongTapButton> _throwRangeButton;
  engine::Ref<UIOperationGuide> _operationGuide;
  engine::Ref<engine::Button> _throwBackButton;
  engine::Ref<engine::Node> _receiveButtonGroup;
  std::vector<engine::Ref<engine::Button>> _strokButton;
  engine::Ref<engine::Text> _strokText;
  std::vector<engine::Ref<engine::Button>> _takeButton;
  engine::Ref<engine::Text> _takeText;
  engine::Ref<engine::Node> _camRotateGrp;
  engine::Ref<LongTapButton> _leftCamRotateButton;
  engine::Ref<LongTapButton> _rightCamRotateButton;

  engine::Ref<Thrower> _catchToyPlayer;
  engine::Ref<CatchToyCamera> _catchToyCamera;
};

}  // namespace game
