/*
 * Runs the screen side of disc play as a small state machine. Start lists the discs, puts the
 * displays in their opening state, looks for the play among the parents and wires the buttons.
 * After that `_state` decides which taps count, and the Init...State methods fade the groups and
 * pass the back key on. Button handlers leave requests with the thrower, and its callbacks lead
 * back into those same methods. In the competition, play begins from Update when the count-down
 * animation has ended, and DispTimeUp and InitResultState close it.
 */
#include "game/play/disc/disc_menu_controller.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/signs.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/widgets/buttons.h"
#include "game/menus/windows/button_wiring.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/flying_disk_game_command.h"
#include "game/play/disc/flying_disk_manager.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(DiscMenuController);

namespace {

using NextActionType = CatchToyPlayer::NextActionType;

// An empty group, or one without an animator, counts as being in no state, so callers need no
// check of their own.
bool InState(const engine::Ref<engine::Node>& group, const char* state) {
  const engine::Ref<engine::Animator> animator =
      group ? group->Get<engine::Animator>() : engine::Ref<engine::Animator>();
  return animator && animator->IsInState(state);
}

}  // namespace

void DiscMenuController::Declare(engine::Fields& fields) {
  MenuCommon::Declare(fields);
  fields.Required("gameButton", _gameButton);
  DeclareSelection(fields);
  fields.Required("countDown", _countDown);
  fields.Required("distanceText", _distanceText);
  // Not required, unlike its neighbours: without it SetDistance writes the metres and stops there.
  fields("distanceClassText", _distanceClassText);
  fields.Required("grade", _grade);
  fields.Required("resultType", _resultType);
  fields.Required("resultTypeText", _resultTypeText);
  fields.Required("timeLimitText", _timeLimitText);
  fields.Required("timeUp", _timeUp);
  fields.Required("textTimeup", _textTimeup);
  fields.Required("textStart", _textStart);
  DeclareThrowButtons(fields);
  fields.Required("operationGuideGroup", _operationGuideGroup);
  fields.Required("resultButtonGroup", _resultButtonGroup);
  fields.Required("resultBackButton", _resultBackButton);
}

std::string DiscMenuController::DistanceText(float metres) { return engine::Format("{0:f2}m", metres); }

std::string DiscMenuController::TimerText(float seconds) {
  // Rounded to whole milliseconds before the split, so a carry reaches the seconds and minutes:
  // 59.9996 s becomes 60000 ms and reads 1:00.000, and 75.25 s reads 1:15.250. A negative time
  // shows as zero.
  const int millis = std::max(0, static_cast<int>(std::floor(seconds * 1000 + 0.5f)));
  return engine::Format("{0:0}:{1:00}.{2:000}", millis / 60000, millis / 1000 % 60, millis % 1000);
}

// The reference is kept as a plain component, so the interface is cast back at each use. Free play
// has no manager and gets null here, which callers must test for.
FlyingDiskGameCommandOwner* DiscMenuController::GameManager() const {
  return dynamic_cast<FlyingDiskGameCommandOwner*>(_gameManager.Get());
}

void DiscMenuController::Start() {
  InitIconList();
  Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
  _menuWindow->DefaultId = FirstSelectedId;
  _menuWindow->ChangeCursorTargetIcon(0);

  Fade(_gameButton, FadeAnimStates::Init);
  Fade(_gameButton, FadeAnimStates::FadeIn);
  SetDefaultToy();
  // For the competition ReadyDisplays replaces this with CountDown a few lines below.
  ChangeState(State::Parent);
  ChangeFade(FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::FadeIn);

  // Finds `_distance` and `_timeLimit`, which the fades at the end of this method need.
  ReadyDisplays();
  SetTexts();
  // Must run before WireButtons, which skips a thrower, camera or manager that has not been found,
  // and before `_isGame` is read below.
  FindPlay();

  for (const auto& group :
       {_topButtonGroup, _throwButtonGroup, _receiveButtonGroup, _resultButtonGroup, _camRotateGrp}) {
    Fade(group, FadeAnimStates::Init);
  }
  WireButtons();
  // The competition shows neither the top nor the throw buttons yet; Update brings the throw group
  // in after the count-down. Free play opens on the top buttons at once.
  if (_isGame) {
    Fade(_distance, FadeAnimStates::Init);
    Fade(_timeLimit, FadeAnimStates::Init);
  } else {
    DisplayCameraButton(true);
    InitTopState();
  }
}

void DiscMenuController::ReadyDisplays() {
  // The parent of the text is what fades, so whatever else sits under that node comes and goes
  // with the number.
  _distance = engine::Ref<engine::Node>(_distanceText->GetNode().Parent());
  _timeLimit = engine::Ref<engine::Node>(_timeLimitText->GetNode().Parent());
  if (Convention) {
    ChangeState(State::CountDown);
    _fadeAnim.push_back(_timeLimit);
  } else {
    Fade(_timeLimit, FadeAnimStates::Init);
  }
  // Stays inactive until StartCountDown. Update tests for an active node, so the end of the
  // count-down cannot be taken before it has been started.
  _countDown->SetActive(false);
  for (const auto& group : {_distance, _timeUp, _grade}) Fade(group, FadeAnimStates::Init);

  FadeInGroupsWithPets();
}

void DiscMenuController::SetTexts() {
  // Stops at the shorter of the two lists, so a layout with fewer or more labels than there are
  // results does not read past either end.
  for (size_t i = 0; i < _resultTypeText.size() && i < RESULT_TYPE.size(); ++i)
    SetText(_resultTypeText[i], RESULT_TYPE[i]);
  SetText(_textTimeup, "DiscGame_TimeUp");
  SetText(_textStart, "DiscGame_Start");
  SetText(_topThrowText, "Disc_Throw");
  SetText(_strokText, "Throw_Strok");
  SetText(_takeText, "Throw_Take");
  _operationGuide->SetDescription(TextData::GetText("ThrowGuide"));
}

// FlyingDiskGameCommandOwner is an interface and not a component type, so the components of each
// parent are tried by cast. The climb starts above this node and ends at the nearest parent that
// carries a manager; reaching the root without one means free play.
void DiscMenuController::FindPlay() {
  for (engine::Node* node = GetNode().Parent(); node && !_gameManager; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (dynamic_cast<FlyingDiskGameCommandOwner*>(component.get())) _gameManager = component.get();
    }
  }
  _isGame = static_cast<bool>(_gameManager);
  _catchToyPlayer = GetNode().GetInParents<CatchToyPlayer_FlyingDisk>();
  _catchToyCamera = GetNode().GetInParents<CatchToyCamera>();
  _diskManager = GetNode().GetInParents<FlyingDiskManager>();
  // Drops callbacks and requests that are still set on the thrower. WireButtons fills the
  // callbacks afterwards; in the reverse order this would wipe them.
  if (_catchToyPlayer) {
    _catchToyPlayer->Command = {};
    _catchToyPlayer->NextAction = NextActionType::None;
    _catchToyPlayer->CommandDisk = {};
  }
}

// Watches for the end of the count-down animation and then starts play once: hiding the node and
// leaving CountDown make the first test return from the next frame on.
void DiscMenuController::Update() {
  if (_state != State::CountDown || !_countDown->IsActiveInHierarchy()) return;
  const engine::Ref<engine::Animator> animator = _countDown->Get<engine::Animator>();
  if (!animator || !animator->IsInState("Anim_End")) return;
  _countDown->SetActive(false);
  EventNotifier::Notify(Event::UI_CompCountDownDiscMenu);
  // Both states are written by hand so that the previous one reads Parent and not the CountDown
  // just left.
  _state = State::Game;
  _prevState = State::Parent;
  Fade(_timeLimit, FadeAnimStates::FadeIn);
  InitThrowState();
}

const std::vector<ToySaveData>& DiscMenuController::OwnedToys() const { return UserData::GetDiscDataList(); }

void DiscMenuController::InitIconList() {
  // The disc type is stored as an int because TabFilterFunc compares it with a tab number.
  const auto type = [](const auto& master) { return static_cast<int>(master.discType); };
  if (!Convention) {
    ListOwnedToys(Master::Disc::GetParam, type);
    return;
  }
  // The competition lends its class's discs, each once and unworn; the player's own are not offered. A list that
  // exists stays (so that the wear of a used-up disc does not bring it back), and a class without its row offers none.
  if (!_iconParamList.empty()) return;
  const auto& classes = GameParam::DiscGameParam();
  const auto row = std::ranges::find(classes, _discClass, &DiscGameParam::lv);
  if (row == classes.end()) return;
  for (const int id : row->discIds) {
    // A negative id ends the class's list, even if further ids follow it. An id without master
    // data is merely skipped.
    if (id < 0) break;
    if (const auto master = Master::Disc::GetParam(id)) AddToyIcon(*master, 1, master->durable, type(*master));
  }
}

// Tab 0 shows all discs, and the other tabs are shifted by one against the types: type 0 is on tab
// 1, type 2 on tab 3.
bool DiscMenuController::TabFilterFunc(const DiscIconParam& icon, int tab) const {
  return tab == 0 || icon.type == tab - 1;
}

void DiscMenuController::SwitchFade(bool fade) {
  if (!fade) {
    // During the count-down and the result the window stays shut, and a second request while it is
    // open does nothing.
    if (_state != State::Game && _state != State::Parent) return;
    ChangeState(State::Window);
    // The thrower opens the window by itself after a disc broke: the back key closes it then as its back button does.
    SetBackKey(Bind(&DiscMenuController::OnWindowBackButton));
    Fade(_petInfoParent, FadeAnimStates::Init);
    ChangeFade(FadeAnimStates::FadeIn);
    Fade(_gameButton, FadeAnimStates::FadeOut);
    // Puts the play groups away but leaves the back key alone, so the window's handler set above
    // stays in force.
    InitWindowState();
  } else {
    // Closing works from Window alone, so a repeated call cannot pull the menu out of play or out
    // of the result.
    if (_state != State::Window) return;
    ChangeState(State::Parent);
    Fade(_petInfoParent, FadeAnimStates::Finish);
    ChangeFade(FadeAnimStates::FadeOut);
    Fade(_gameButton, FadeAnimStates::FadeIn);
    // Hands the back key from the window to the top buttons, or clears it when the time limit has
    // passed.
    InitTopState();
  }
}

void DiscMenuController::FinishThrowMode() { LeaveMode(); }

// Fades the disc button, the button parent and the groups given to FadeOutWithMenu together. That
// list is read when the menu ends, so a group may still be added while play runs. The event at the
// end differs between competition and free play, so listeners can tell which menu has gone.
engine::Routine DiscMenuController::FinishModeRoutine() {
  std::vector<AnimationUtil::AnimatorRef> groups = {AnimatorOf(_gameButton), _buttonParent};
  for (const auto& group : _closingGroups) groups.push_back(AnimatorOf(group));
  return FadeOutAndTell(std::move(groups), Convention ? Event::UI_OnOutDiscConventionUI : Event::UI_OnOutDiscUI,
                        "DiscMenuController");
}

// Connects the menu with the thrower, the manager and the camera, each only if FindPlay found it.
// The callbacks set here are what moves the menu on during a throw: a stroke start brings the
// receive group, its end returns to the throw group, and a broken disc clears the groups away.
void DiscMenuController::WireButtons() {
  WireThrowButtons();
  ReplaceClick(_resultBackButton, Bind(&DiscMenuController::OnResultButton));

  if (_catchToyPlayer) {
    _catchToyPlayer->Command.OnStrokeStart = Bind(&DiscMenuController::InitReceiveState);
    _catchToyPlayer->Command.OnReceiveEnd = Bind(&DiscMenuController::InitThrowState);
    _catchToyPlayer->Command.OnToyBreak = Bind(&DiscMenuController::InitWindowState);
    _catchToyPlayer->CommandDisk.OnFoul = Bind(&DiscMenuController::OnFoulEvent);
    _catchToyPlayer->CommandDisk.OnFinishDialog = Bind(&DiscMenuController::OnFinishDialog);
    _catchToyPlayer->CommandDisk.OnFinishDialogBack = Bind(&DiscMenuController::OnFinishDialogBack);
  }
  if (FlyingDiskGameCommandOwner* manager = GameManager()) {
    // The false half of InitResultState: the play controls went at the time-up, and now the result
    // button comes.
    manager->GameCommand().OnResultExit = Bind([this] { InitResultState(false); });
  }
  if (_catchToyCamera) {
    // No turning while the competition counts down.
    const auto turn = [this](void (CatchToyCamera::*set)(bool), bool held) {
      return Bind([this, set, held] {
        // Only a press is refused during the count-down. A release passes in any state, so a turn
        // held while the state changes still stops. The camera is tested again because this runs
        // long after the wiring.
        if (_catchToyCamera && (!held || _state != State::CountDown)) ((*_catchToyCamera).*set)(held);
      });
    };
    WireHold(*_leftCamRotateButton, turn(&CatchToyCamera::SetTurnLeft, true),
             turn(&CatchToyCamera::SetTurnLeft, false));
    WireHold(*_rightCamRotateButton, turn(&CatchToyCamera::SetTurnRight, true),
             turn(&CatchToyCamera::SetTurnRight, false));
    _catchToyCamera->ClearFocusAnimalCamera();
    // The turn buttons show while the camera follows a pet, except on a foul, and go when the
    // following ends.
    _catchToyCamera->OnStartFocusAnimalCamera =
        Bind([this] { DisplayCameraButton(!_catchToyPlayer || !_catchToyPlayer->IsFoul()); });
    _catchToyCamera->OnEndFocusAnimalCamera = Bind([this] { DisplayCameraButton(false); });
  }
}

// Does not open the window itself. The request goes to the thrower, and the groups change when
// SwitchFade(false) is called; the back key already moves to the window's handler here.
void DiscMenuController::OnSelectButton() {
  if (_state != State::Parent || !Waiting()) return;
  _catchToyPlayer->NextAction = NextActionType::Select;
  Audio::PlaySE(Audio::SystemSE().next);
  SetBackKey(Bind(&DiscMenuController::OnWindowBackButton));
}

// Announces the wish to close and changes nothing else: the state stays Window until
// SwitchFade(true) is called.
void DiscMenuController::FadeWindow() { EventNotifier::Notify(Event::UI_OnFadeDiscMenu); }

// The guide and the turn buttons make way for the flight; InitThrowState brings both back for the
// next throw.
void DiscMenuController::OnThrowReleased() {
  DisplayCameraButton(false);
  Fade(_operationGuideGroup, FadeAnimStates::FadeOut);
}

void DiscMenuController::OnThrowBackButton() {
  if (_state != State::Game) return;
  // In the competition, leaving is a request to the thrower, and the menu stays as it is. Free
  // play goes straight back to the top buttons.
  if (_isGame) {
    if (_catchToyPlayer) _catchToyPlayer->NextAction = NextActionType::Quit;
    return;
  }
  ChangeState(State::Parent);
  InitTopState();
  Audio::PlaySE(Audio::SystemSE().back);
}

// Works only in Result, which DispTimeUp enters. The back key runs this same handler, so it is
// cleared once the exit has been asked for.
void DiscMenuController::OnResultButton() {
  if (_state != State::Result) return;
  if (FlyingDiskGameCommandOwner* manager = GameManager()) manager->GameCommand().Exit = true;
  SetBackKey({});
}

void DiscMenuController::OnFoulEvent() {
  if (_catchToyCamera) _catchToyCamera->ClearFocusAnimalCamera();
  DisplayCameraButton(false);
}

// Clears the back key as well as the groups, so the key does nothing until another group takes it.
void DiscMenuController::OnFinishDialog() {
  InitWindowState();
  SetBackKey({});
}

// Play goes on where it can: the competition returns to throwing, free play to the top buttons.
void DiscMenuController::OnFinishDialogBack() {
  if (_isGame) {
    InitThrowState();
  } else {
    InitTopState();
  }
}

// In Result even a request to show fades the buttons out, so a late callback from the camera or
// the thrower cannot bring them back over the result.
void DiscMenuController::DisplayCameraButton(bool enable) {
  Fade(_camRotateGrp, enable && _state != State::Result ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
}

void DiscMenuController::InitTopState() {
  // At the time limit the top buttons stay away, and the back key of a window that the limit closed goes with it.
  if (_catchToyPlayer && _catchToyPlayer->IsTimeLimit()) return SetBackKey({});
  Fade(_topButtonGroup, FadeAnimStates::FadeIn);
  Fade(_throwButtonGroup, FadeAnimStates::FadeOut);
  Fade(_distance, FadeAnimStates::FadeOut);
  DisplayCameraButton(true);
  SetBackKey(Bind(&DiscMenuController::OnTopBackButton));
}

// Entered after the count-down, after each receive and after a dialog in the competition, so it
// sets all the groups it needs and does not rely on which one showed before.
void DiscMenuController::InitThrowState() {
  if (_catchToyCamera) _catchToyCamera->ClearFocusAnimalCamera();
  Fade(_topButtonGroup, FadeAnimStates::FadeOut);
  Fade(_throwButtonGroup, FadeAnimStates::FadeIn);
  Fade(_receiveButtonGroup, FadeAnimStates::FadeOut);
  Fade(_distance, FadeAnimStates::FadeIn);
  DisplayCameraButton(true);
  Fade(engine::Ref<engine::Node>(_throwBackButton->GetNode().Parent()), FadeAnimStates::FadeIn);
  _throwBackButton->SetInteractable(true);
  Fade(_operationGuideGroup, FadeAnimStates::FadeIn);
  // A receive can end after the time-up. The back key then stays as the result left it and does
  // not return to the throw buttons.
  if (_state != State::Result) SetBackKey(Bind(&DiscMenuController::OnThrowBackButton));
}

// Hides the play groups and stops the camera's following, but does not touch the back key:
// SwitchFade gives it to the window, OnFinishDialog clears it.
void DiscMenuController::InitWindowState() {
  if (_catchToyCamera) _catchToyCamera->ClearFocusAnimalCamera();
  Fade(_topButtonGroup, FadeAnimStates::FadeOut);
  Fade(_throwButtonGroup, FadeAnimStates::FadeOut);
  Fade(_receiveButtonGroup, FadeAnimStates::FadeOut);
  DisplayCameraButton(false);
}

// The stroke buttons share the receive group with the rest, so they are switched one by one and
// appear only for a receive that allows stroking.
void DiscMenuController::InitReceiveState(bool isStroke) {
  Fade(_receiveButtonGroup, FadeAnimStates::FadeIn);
  DisplayCameraButton(false);
  for (const auto& button : _strokButton) button->GetNode().SetActive(isStroke);
}

void DiscMenuController::SetDistance(float metres) {
  _distanceText->SetText(DistanceText(metres));
  if (!_distanceClassText) return;
  // At 0 m, or without class settings, the line is emptied, so the class of an earlier catch does
  // not stay under the new distance.
  const bool classed = metres > 0 && _diskManager && _diskManager->ClassSettings;
  _distanceClassText->SetText(
      classed ? TextData::GetText(CLASS_TEXT_ID_LIST[static_cast<int>(_diskManager->ClassSettings->GetClass(metres))])
              : "");
}

void DiscMenuController::DispResultType(CatchObjectToy::RESULTTYPE result) {
  _catchResult = static_cast<int>(result);
  // A result without an animator in the list plays no animation of its own; the popup below still
  // comes.
  if (_catchResult < std::ssize(_resultType) && _resultType[_catchResult]) {
    _resultType[_catchResult]->SetTrigger(AnimationUtil::PARAM_In);
  }
  DispGreat();
}

void DiscMenuController::DispGreat() {
  // The earlier popup's routine still has a fade-out pending, which would cut the new popup short.
  // Stopping it gives the full time again from this call.
  if (_gradeRoutine) _gradeRoutine.Stop();
  _gradeRoutine = PopupRoutine(_grade, DISP_GREAT_TIME);
  StartRoutine(_gradeRoutine);
}

// Shows a popup for some seconds. One that is already visible is not faded in again, so results in
// quick succession extend it without a flicker.
engine::Routine DiscMenuController::PopupRoutine(engine::Ref<engine::Node> popup, float seconds) {
  if (InState(popup, "ui_menu_group_outidle") || InState(popup, "ui_menu_group_init")) {
    Fade(popup, FadeAnimStates::FadeIn);
  }
  // The animator needs a frame to take up the fade, and may report the hidden state a little
  // longer; the time counts from when it has left that state.
  co_await engine::NextFrame();
  while (popup && InState(popup, "ui_menu_group_outidle")) co_await engine::NextFrame();
  co_await engine::Seconds(seconds);
  // Skipped if something else has started to hide the popup meanwhile, so it is not faded out
  // twice.
  if (InState(popup, "ui_menu_group_idle")) Fade(popup, FadeAnimStates::FadeOut);
}

// From here on Update watches the animator of this node.
void DiscMenuController::StartCountDown() { _countDown->SetActive(true); }

void DiscMenuController::SetTimer(float seconds) {
  _timeSpan = seconds;
  _timeLimitText->SetText(TimerText(seconds));
}

void DiscMenuController::DispTimeUp(bool show) {
  // Entered on both calls. From now on the handlers for selecting, for the window and for the
  // throw group's back button return at once, and the turn buttons can no longer fade in.
  ChangeState(State::Result);
  if (show) {
    Fade(_timeUp, FadeAnimStates::FadeIn);
    InitResultState(true);
    return;
  }
  Fade(_timeLimit, FadeAnimStates::FadeOut);
  Fade(_timeUp, FadeAnimStates::FadeOut);
  Fade(_gameButton, FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::FadeOut);
  Fade(_distance, FadeAnimStates::FadeOut);
}

void DiscMenuController::HideTimeUp() {
  if (InState(_timeUp, "ui_menu_group_idle")) Fade(_timeUp, FadeAnimStates::FadeOut);
}

// Used twice, in this order: with true at the time-up, which clears the play controls, the item
// window and the back key, and with false when the manager reports that the result is done, which
// brings the result button and gives it the back key.
void DiscMenuController::InitResultState(bool closing) {
  if (closing) {
    if (_catchToyCamera) _catchToyCamera->ClearFocusAnimalCamera();
    Fade(_topButtonGroup, FadeAnimStates::FadeOut);
    Fade(_throwButtonGroup, FadeAnimStates::FadeOut);
    Fade(_receiveButtonGroup, FadeAnimStates::FadeOut);
    DisplayCameraButton(false);
    ChangeFade(FadeAnimStates::FadeOut);
    SetBackKey({});
    return;
  }
  Fade(_resultButtonGroup, FadeAnimStates::FadeIn);
  SetBackKey(Bind(&DiscMenuController::OnResultButton));
}

}  // namespace game
