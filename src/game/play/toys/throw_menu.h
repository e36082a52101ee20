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
  /// The menu's own answers to the toy choice of the top buttons and to the back button of the throw buttons.
  virtual void OnSelectButton() = 0;
  virtual void OnThrowBackButton() = 0;
  /// What the menu changes besides once a throw has been let go.
  virtual void OnThrowReleased() {}

  /// Wires the top, throw and receive buttons and the item window to their handlers.
  void WireThrowButtons() {
    ReplaceClick(_topThrowButton, this->Bind(&ThrowMenu::OnTopThrowButton));
    ReplaceClick(_selectButton, this->Bind(&ThrowMenu::OnSelectButton));
    ReplaceClick(_topBackButton, this->Bind(&ThrowMenu::OnTopBackButton));
    this->WireWindow(this->Bind(&ThrowMenu::OnWindowDecide), this->Bind(&ThrowMenu::OnWindowBackButton));
    this->WireHold(*_throwRangeButton, this->Bind(&ThrowMenu::OnThrowPress), this->Bind(&ThrowMenu::OnThrowRelease));
    ReplaceClick(_throwBackButton, this->Bind(&ThrowMenu::OnThrowBackButton));
    for (const auto& button : _strokButton) ReplaceClick(button, this->Bind(&ThrowMenu::OnStroke));
    for (const auto& button : _takeButton) ReplaceClick(button, this->Bind(&ThrowMenu::OnTake));
  }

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

  /// Asks the thrower to leave, once it waits for a request; the back key then has nothing more to do.
  void OnTopBackButton() {
    using Next = typename Thrower::NextActionType;
    if (this->_state != State::Parent || !Waiting()) return;
    _catchToyPlayer->NextAction = Next::Quit;
    this->SetBackKey({});
  }

  /// The finger lands on the throw area: the draw begins, and the throw back button and the back key go until the
  /// throw is over. Nothing changes outside play.
  void OnThrowPress() {
    if (this->_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->Command.ThrowStart = true;
    _catchToyPlayer->Command.ThrowHold = true;
    this->Fade(engine::Ref<engine::Node>(_throwBackButton->GetNode().Parent()), FadeAnimStates::FadeOut);
    _throwBackButton->SetInteractable(false);
    this->SetBackKey({});
  }

  void OnThrowRelease() {
    if (this->_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->Command.ThrowHold = false;
    OnThrowReleased();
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
