/*
 * Drives the feather play menu as a small state machine: `Parent` for the top buttons, `Game`
 * while playing and `Window` for choosing a wand. Button handlers check the state first, then set
 * flags and callbacks in the mode's command record, which the mode's loop picks up on a later
 * pass. Showing and hiding therefore often waits for an answer: `OnPlayStart`, `OnPlayEnd`, or a
 * call to `SwitchFade`. The back key is moved by hand along with these steps, and its handlers
 * test the state too, so a press that comes too early does nothing.
 */
#include "game/play/feather/toy_feather_controller.h"

#include "engine/core/format.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/widgets/gestures.h"
#include "game/menus/windows/button_wiring.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(ToyFeatherController);

// The mode is not among these fields. `Start` looks it up among the parents, so the handlers test
// it for null, while the widgets declared here are used without a test.
void ToyFeatherController::Declare(engine::Fields& fields) {
  MenuCommon::Declare(fields);
  fields.Required("gameButton", _gameButton);
  DeclareSelection(fields);
  fields.Required("topButtonGroup", _topButtonGroup);
  fields.Required("topPlayButton", _topPlayButton);
  fields.Required("selectButton", _selectButton);
  fields.Required("topBackButton", _topBackButton);
  fields.Required("playButtonGroup", _playButtonGroup);
  fields.Required("playRange", _playRange);
  fields.Required("playBackButton", _playBackButton);
}

void ToyFeatherController::Start() {
  InitIconList();
  Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
  _menuWindow->ChangeCursorTargetIcon(0);

  AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_gameButton, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_gameButton, FadeAnimStates::FadeIn);
  SetDefaultToy();
  ChangeState(State::Parent);
  ChangeFade(FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_gameButton, FadeAnimStates::FadeIn);

  FadeInGroupsWithPets();

  // Has to come before `WireButtons`, which hooks the mode's callbacks only if the mode has been
  // found.
  _catToyFeather = GetNode().GetInParents<CatToyFeather>();
  WireButtons();
  Fade(_topButtonGroup, FadeAnimStates::Init);
  Fade(_playButtonGroup, FadeAnimStates::Init);
  Fade(_topButtonGroup, FadeAnimStates::FadeIn);
}

const std::vector<ToySaveData>& ToyFeatherController::OwnedToys() const { return UserData::GetFeatherDataList(); }

void ToyFeatherController::InitIconList() {
  ListOwnedToys(Master::Feather::GetParam, [](const auto& master) { return static_cast<int>(master.feature); });
}

void ToyFeatherController::SwitchFade(bool fade) {
  if (!fade) {
    // The back key is left alone in this branch: `OnSelectButton` and `OnToyBreak` have already
    // pointed it at the window's handler.
    ChangeState(State::Window);
    Fade(_petInfoParent, FadeAnimStates::Init);
    ChangeFade(FadeAnimStates::FadeIn);
    AnimationUtil::ChangeFadeAnim(_gameButton, FadeAnimStates::FadeOut);
    Audio::PlaySE(Audio::SystemSE().decide);
  } else {
    ChangeState(State::Parent);
    Fade(_petInfoParent, FadeAnimStates::Finish);
    ChangeFade(FadeAnimStates::FadeOut);
    AnimationUtil::ChangeFadeAnim(_gameButton, FadeAnimStates::FadeIn);
    Audio::PlaySE(Audio::SystemSE().cancel);
    // Whether the window was opened from the top buttons or after a wand broke in play, the player is back at them.
    ShowTop();
  }
}

void ToyFeatherController::ShowTop() {
  Fade(_topButtonGroup, FadeAnimStates::FadeIn);
  Fade(_playButtonGroup, FadeAnimStates::FadeOut);
  SetBackKey(Bind(&ToyFeatherController::OnTopBackButton));
}

void ToyFeatherController::FinishMode() { LeaveMode(); }

engine::Routine ToyFeatherController::FinishModeRoutine() {
  return FadeOutAndTell({_gameButton}, Event::UI_OnOutToyFeatherUI, "ToyFeatherController");
}

void ToyFeatherController::WireButtons() {
  ReplaceClick(_topPlayButton, Bind(&ToyFeatherController::OnTopPlayButton));
  ReplaceClick(_selectButton, Bind(&ToyFeatherController::OnSelectButton));
  ReplaceClick(_topBackButton, Bind(&ToyFeatherController::OnTopBackButton));
  WireWindow(Bind(&ToyFeatherController::OnWindowDecide), Bind(&ToyFeatherController::OnWindowBackButton));
  _playRange->OnTapDown = Bind([this](const engine::PointerEvent&) { OnDrag(); });
  _playRange->OnSwipe = Bind([this](const engine::PointerEvent&) { OnDrag(); });
  _playRange->OnTapUp = Bind([this](const engine::PointerEvent&) { OnRelease(); });
  ReplaceClick(_playBackButton, Bind(&ToyFeatherController::OnPalyBackButton));
  if (_catToyFeather) {
    // Bound once for the whole mode, since the mode calls it without clearing it. `OnPlayStart`
    // and `OnPlayEnd` are taken out of the record when they run, so the handlers below set them
    // anew on each press.
    _catToyFeather->Command().OnToyBreak = Bind(&ToyFeatherController::OnToyBreak);
    _catToyFeather->OnTutorialFinish = Bind(&ToyFeatherController::OnTutorialFinish);
  }
}

void ToyFeatherController::OnTopPlayButton() {
  if (_state != State::Parent || !_catToyFeather) return;
  // Changed at once, before the mode has reacted, so a second tap, or a tap on another top button
  // during the fade, is ignored.
  ChangeState(State::Game);
  Audio::PlaySE(Audio::SystemSE().next);
  Fade(_topButtonGroup, FadeAnimStates::FadeOut);
  auto& command = _catToyFeather->Command();
  command.Play = true;
  // Runs on the mode's next pass that finds `Play` set. Until then the back key still leads to
  // `OnTopBackButton`, which does nothing in the `Game` state.
  command.OnPlayStart = Bind([this] {
    Fade(_playButtonGroup, FadeAnimStates::FadeIn);
    SetBackKey(Bind(&ToyFeatherController::OnPalyBackButton));
  });
}

void ToyFeatherController::OnSelectButton() {
  if (_state != State::Parent || !_catToyFeather) return;
  _catToyFeather->Command().Select = true;
  // The state stays `Parent` until `SwitchFade(false)` opens the window, so a back press in
  // between reaches a handler that ignores it.
  SetBackKey(Bind(&ToyFeatherController::OnWindowBackButton));
}

void ToyFeatherController::OnTopBackButton() {
  if (_state != State::Parent || !_catToyFeather) return;
  // The mode takes this flag only while the wand is not tempting, and clears it as it leaves its
  // loop. If `Select` is set as well, `Quit` is looked at first.
  _catToyFeather->Command().Quit = true;
  SetBackKey({});
}

void ToyFeatherController::OnTutorialFinish() { SetBackKey(Bind(&ToyFeatherController::OnTopBackButton)); }

void ToyFeatherController::OnWindowDecide() {
  if (_state != State::Window) return;
  _menuWindow->ExecDoNotDecide();
  FadeWindow();
}

void ToyFeatherController::OnWindowBackButton() {
  if (_state != State::Window) return;
  // Takes effect only once `SwitchFade(true)` has set the state back to `Parent`; until then
  // `OnTopBackButton` returns early.
  SetBackKey(Bind(&ToyFeatherController::OnTopBackButton));
  FadeWindow();
}

// Only raises the event. The state and the fades change later, in `SwitchFade`, so the window
// still counts as open when this returns.
void ToyFeatherController::FadeWindow() { EventNotifier::Notify(Event::UI_OnFadeToyFeatherMenu); }

void ToyFeatherController::OnDrag() {
  if (_catToyFeather) {
    // Measured from where the touch began, not from the middle of the area, so a drag may start
    // anywhere. An offset of 0.25 becomes 0.3.
    _catToyFeather->Command().FeatherPosition = (_playRange->CurrentPosition - _playRange->StartPosition) * kDragScale;
  }
}

void ToyFeatherController::OnRelease() {
  // Without this the record would keep the last drag's offset, and the mode reads the direction
  // again every frame.
  if (_catToyFeather) _catToyFeather->Command().FeatherPosition = {};
}

void ToyFeatherController::OnPalyBackButton() {
  if (_state != State::Game || !_catToyFeather) return;
  SetBackKey(Bind(&ToyFeatherController::OnTopBackButton));
  ChangeState(State::Parent);
  Fade(_playButtonGroup, FadeAnimStates::FadeOut);
  auto& command = _catToyFeather->Command();
  command.Play = false;
  // The top buttons return only when the mode has seen `Play` cleared, which can be later than
  // this press if an attack or a wear step is still running.
  command.OnPlayEnd = Bind([this] { Fade(_topButtonGroup, FadeAnimStates::FadeIn); });
}

void ToyFeatherController::OnToyBreak() {
  // The mode's next run of `OnTemptAnimal` starts at rest and follows this flag, so if it stayed
  // set the next wand would begin tempting without a press of the play button. No `OnPlayEnd` is
  // set here, because the item window comes next, not the top buttons.
  if (_catToyFeather) _catToyFeather->Command().Play = false;
  Fade(_playButtonGroup, FadeAnimStates::FadeOut);
  SetBackKey(Bind(&ToyFeatherController::OnWindowBackButton));  // The choice of another wand follows the dialog.
}

}  // namespace game
