/*
 * Runs the throw menu from two sides: buttons write requests into the player's command block or
 * next action, and the player's callbacks fade the button groups in reply. Start finds the player
 * and the toy camera among the parents before it wires anything, since the wiring depends on both.
 * The menu state decides which buttons may act: Parent for the top buttons, Window for the item
 * list and Game for throwing, picking and receiving. Showing the top or throw buttons also points
 * the back key at the matching handler.
 */
#include "game/play/toys/throw_controller.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/signs.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/widgets/buttons.h"
#include "game/menus/windows/button_wiring.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/catch_toy_player.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(ThrowController);

namespace {

using NextActionType = CatchToyPlayer::NextActionType;

}  // namespace

void ThrowController::Declare(engine::Fields& fields) {
  MenuCommon::Declare(fields);
  DeclareSelection(fields);
  DeclareThrowButtons(fields);
  fields.Required("pickButtonGroup", _pickButtonGroup);
  fields.Required("pickButtonBG", _pickButtonBG);
  fields.Required("forciblyPick", _forciblyPick);
  fields.Required("forciblyPickText", _forciblyPickText);
  fields.Required("pickCameraChangeLeft", _pickCameraChangeLeft);
  fields.Required("pickCameraChangeRight", _pickCameraChangeRight);
  fields.Required("pickCameraText", _pickCameraText);
  fields.Required("throwPower", _throwPower);
  fields.Required("throwPowerFill", _throwPowerFill);
}

void ThrowController::Start() {
  InitIconList();
  Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
  _menuWindow->SetEmptyText(_emptyText);  // The throw toys' own words, where the other windows keep the general ones.
  _menuWindow->ChangeCursorTargetIcon(0);

  AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::FadeIn);
  SetDefaultToy();
  ChangeState(State::Parent);
  ChangeFade(FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::FadeIn);

  FadeInGroupsWithPets();

  _catchToyPlayer = GetNode().GetInParents<CatchToyPlayer>();
  if (_catchToyPlayer) {
    // Resets the whole block, callbacks included, so it must come before WireButtons, which fills
    // those callbacks in.
    _catchToyPlayer->Command = {};
    _catchToyPlayer->NextAction = NextActionType::None;
  }
  _catchToyCamera = GetNode().GetInParents<CatchToyCamera>();

  SetText(_topThrowText, "Throw_Throw");
  SetText(_forciblyPickText, "Throw_ForciblyPick");
  SetText(_strokText, "Throw_Strok");
  SetText(_takeText, "Throw_Take");
  WireButtons();

  // Every group waits hidden until play is ready and the manager shows the top buttons (`InitTopState`): a request
  // made while the view still glides into place and the thrower does not yet listen would be lost.
  for (const auto& group : {_topButtonGroup, _throwButtonGroup, _pickButtonGroup, _receiveButtonGroup, _camRotateGrp}) {
    Fade(group, FadeAnimStates::Init);
  }
}

void ThrowController::Update() {
  const bool drawing = _catchToyPlayer && _catchToyPlayer->IsDrawing();
  _throwPower->SetActive(drawing);
  // Past this line a player exists, since drawing is false without one.
  if (!drawing) return;
  const engine::Vec2 range = _catchToyPlayer->ThrowRange;
  // The gauge shows where the present range lies between the limits: with limits 4 and 12, a range
  // of 6 fills (6 - 4) / (12 - 4) = 0.25. The clamp keeps values outside the limits at an empty or
  // full gauge.
  _throwPowerFill->fillAmount =
      std::clamp((_catchToyPlayer->ThrowRangeNow() - range.x) / (range.y - range.x), 0.f, 1.f);
}

const std::vector<ToySaveData>& ThrowController::OwnedToys() const { return UserData::GetThrowToyDataList(); }

void ThrowController::InitIconList() {
  // The feature becomes the icon's type, which TabFilterFunc compares with the chosen tab through
  // FeatureTab.
  ListOwnedToys(Master::ThrowToy::GetParam, [](const auto& master) { return static_cast<int>(master.feature); });
}

void ThrowController::SwitchFade(bool fade) {
  if (!fade) {
    ChangeState(State::Window);
    // The thrower opens the window by itself too (with no toy in the hand, or after one broke): the back key closes
    // it then as its back button does.
    SetBackKey(Bind(&ThrowController::OnWindowBackButton));
    Fade(_petInfoParent, FadeAnimStates::Init);
    ChangeFade(FadeAnimStates::FadeIn);
    AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::FadeOut);
  } else {
    // Only from here do the top buttons answer again, because their handlers demand the Parent
    // state and FadeWindow does not set it.
    ChangeState(State::Parent);
    Fade(_petInfoParent, FadeAnimStates::Finish);
    ChangeFade(FadeAnimStates::FadeOut);
    AnimationUtil::ChangeFadeAnim(_buttonParent, FadeAnimStates::FadeIn);
  }
}

void ThrowController::FinishThrowMode() { LeaveMode(); }

// LeaveMode starts this after setting the Finish state and giving up the back key, so handlers
// that check for Parent, Window or Game ignore taps during the fade.
engine::Routine ThrowController::FinishModeRoutine() {
  return FadeOutAndTell({_buttonParent, AnimatorOf(_camRotateGrp)}, Event::UI_OnOutThrowUI, "ThrowController");
}

void ThrowController::WireButtons() {
  WireThrowButtons();
  _operationGuide->SetDescription(TextData::GetText("ThrowGuide"));

  if (_catchToyPlayer) {
    _catchToyPlayer->ToyCameraChanged = Bind(&ThrowController::OnToyCameraChanged);
    // Sets the label for the camera in use now; later changes reach it through OnToyCameraChanged.
    SetText(_pickCameraText, _catchToyPlayer->ToyCamera() ? "Throw_FriendsCamera" : "Throw_FixCamera");
  }
  ReplaceClick(_forciblyPick, Bind(&ThrowController::OnForciblyPick));
  ReplaceClick(_pickCameraChangeLeft, Bind(&ThrowController::OnPickCameraChange));
  ReplaceClick(_pickCameraChangeRight, Bind(&ThrowController::OnPickCameraChange));
  // The pick guide starts hidden by its active flag, not by a fade, so fading in the pick group
  // alone does not reveal it; DispGuidePickUp does.
  _pickButtonBG->SetActive(false);
  _forciblyPick->GetNode().SetActive(false);

  if (_catchToyPlayer) {
    _catchToyPlayer->Command.OnPickStart = Bind(&ThrowController::InitPickState);
    _catchToyPlayer->Command.OnPickEnd = Bind(&ThrowController::EndPickState);
    _catchToyPlayer->Command.OnStrokeStart = Bind(&ThrowController::InitReceiveState);
    // The end of a receive leads straight back to the throw buttons. The state stays Game from
    // throw to receive, so the player can throw again without passing the top buttons.
    _catchToyPlayer->Command.OnReceiveEnd = Bind(&ThrowController::InitThrowState);
    _catchToyPlayer->Command.OnToyBreak = Bind(&ThrowController::OnToyBreak);
  }

  // The hold handlers use the camera without a check of their own, so they are wired only when one
  // was found.
  if (_catchToyCamera) {
    WireHold(*_leftCamRotateButton, Bind([this] { _catchToyCamera->SetTurnLeft(true); }),
             Bind([this] { _catchToyCamera->SetTurnLeft(false); }));
    WireHold(*_rightCamRotateButton, Bind([this] { _catchToyCamera->SetTurnRight(true); }),
             Bind([this] { _catchToyCamera->SetTurnRight(false); }));
    _catchToyCamera->OnStartFocusAnimalCamera = {};
    _catchToyCamera->OnEndFocusAnimalCamera = {};
  }
}

void ThrowController::OnSelectButton() {
  // Waiting is false when there is no player, which makes the plain access below valid. It is also
  // false while an earlier request is pending, so that request is not overwritten.
  if (_state != State::Parent || !Waiting()) return;
  ChangeState(State::Window);
  _catchToyPlayer->NextAction = NextActionType::Select;
  Fade(_topButtonGroup, FadeAnimStates::FadeOut);
  DisplayCameraButton(false);
  Audio::PlaySE(Audio::SystemSE().next);
  SetBackKey(Bind(&ThrowController::OnWindowBackButton));
}

// Brings back the top buttons and their back key, then tells the listeners. The state remains
// Window until SwitchFade(true) is called.
void ThrowController::FadeWindow() {
  InitTopState();
  EventNotifier::Notify(Event::UI_OnFadeThrowMenu);
}

void ThrowController::OnThrowBackButton() {
  // Serves both the button on screen and the back key. OnThrowPress disables the one and clears
  // the other, and InitThrowState restores both, so a held throw cannot be left this way.
  if (_state != State::Game) return;
  ChangeState(State::Parent);
  InitTopState();
  Audio::PlaySE(Audio::SystemSE().back);
}

void ThrowController::OnForciblyPick() {
  if (_state != State::Game || !_catchToyPlayer) return;
  _catchToyPlayer->Command.ForciblyPick = true;
  // Closes the pick buttons at once instead of waiting for the player's OnPickEnd, which leads to
  // the same method.
  EndPickState();
}

void ThrowController::OnPickCameraChange() {
  if (_state != State::Game || !_catchToyPlayer) return;
  Audio::PlaySE(Audio::SystemSE().next);
  // Only a request: the label and the turn buttons change when the player reports back through
  // ToyCameraChanged.
  _catchToyPlayer->Command.CameraChange = true;
}

void ThrowController::OnToyCameraChanged(bool isToyCamera) {
  DisplayCameraButton(isToyCamera);
  SetText(_pickCameraText, isToyCamera ? "Throw_FriendsCamera" : "Throw_FixCamera");
}

// Hides the controls but leaves the state at Game; SwitchFade(false) is what moves it to Window.
void ThrowController::OnToyBreak() {
  Fade(_throwButtonGroup, FadeAnimStates::FadeOut);
  DisplayCameraButton(false);
}

void ThrowController::DisplayCameraButton(bool enable) {
  Fade(_camRotateGrp, enable ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
}

void ThrowController::DispGuidePickUp(bool show) {
  _pickButtonBG->SetActive(show);
  _forciblyPick->GetNode().SetActive(show);
}

// Leaves the state alone, so a caller coming from another state must see to it, as
// OnThrowBackButton does by setting Parent first.
void ThrowController::InitTopState() {
  Fade(_topButtonGroup, FadeAnimStates::FadeIn);
  Fade(_throwButtonGroup, FadeAnimStates::FadeOut);
  DisplayCameraButton(true);
  SetBackKey(Bind(&ThrowController::OnTopBackButton));
}

void ThrowController::InitThrowState() {
  Fade(_topButtonGroup, FadeAnimStates::FadeOut);
  Fade(_throwButtonGroup, FadeAnimStates::FadeIn);
  // Needed when coming from a receive; when coming from the top buttons this group is not showing.
  Fade(_receiveButtonGroup, FadeAnimStates::FadeOut);
  DisplayCameraButton(true);
  // Undoes what OnThrowPress did to the back button; without these two lines it would stay hidden
  // and dead after the first throw.
  Fade(_throwBackButton->GetNode().Parent(), FadeAnimStates::FadeIn);
  _throwBackButton->SetInteractable(true);
  SetBackKey(Bind(&ThrowController::OnThrowBackButton));
}

void ThrowController::InitPickState() {
  // Drops a request left from the previous pick, which would otherwise still stand as this one
  // begins.
  if (_catchToyPlayer) _catchToyPlayer->Command.ForciblyPick = false;
  Fade(_throwButtonGroup, FadeAnimStates::FadeOut);
  Fade(_pickButtonGroup, FadeAnimStates::FadeIn);
  Fade(_petInfoParent, FadeAnimStates::FadeOut);
  // During a pick the turn buttons show only with the toy camera, and not at all without a player.
  DisplayCameraButton(_catchToyPlayer && _catchToyPlayer->ToyCamera());
}

void ThrowController::EndPickState() {
  Fade(_pickButtonGroup, FadeAnimStates::FadeOut);
  DisplayCameraButton(false);
  Fade(_petInfoParent, FadeAnimStates::FadeIn);
}

// The flag is ignored, so the same buttons show for either value. They go again when the player
// strokes the pet or when InitThrowState runs.
void ThrowController::InitReceiveState(bool) {
  Fade(_pickButtonGroup, FadeAnimStates::FadeOut);
  Fade(_receiveButtonGroup, FadeAnimStates::FadeIn);
  DisplayCameraButton(false);
}

}  // namespace game
