/*
 * Makes the throw menu from its template and passes calls on to its controller, while the longer
 * steps run as routines. `Update` tries to make the menu each frame, so pets may be added and a
 * choice started before it exists; the choice routines wait for it and then fill the cards. These
 * steps share one handle, `_stateRoutine`, which each of them clears just before it calls its
 * finish callback. The toy choice reports ids through its select callback and ends on the menu's
 * fade event or on a cancel.
 */
#include "game/play/toys/catch_toy_hud.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/heard.h"
#include "game/foundation/text/text_data.h"
#include "game/play/toys/throw_controller.h"

namespace game {

ENGINE_COMPONENT(CatchToyHUD);

void CatchToyHUD::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("catchToyUIObject", CatchToyUIObject);
}

void CatchToyHUD::OnEnable() {
  // A step that had not ended when the HUD was disabled is started again from its kept handle.
  if (_stateRoutine && !_stateRoutine.IsDone()) StartRoutine(_stateRoutine);
}

// The handle is stored before the start because a step can end without waiting:
// `OnFinishCatchToyHUD` with no menu clears it at once, and storing it afterwards would put a
// finished routine back.
void CatchToyHUD::StartStateRoutine(engine::Routine routine) {
  _stateRoutine = std::move(routine);
  StartRoutine(_stateRoutine);
}

void CatchToyHUD::CreateUITemplateInstance() {
  if (!CatchToyUIObject) return;
  // The exchange empties the member, so the calls from later frames return above and no second
  // menu is made.
  engine::Node& menu = engine::Instantiate(*std::exchange(CatchToyUIObject, {}), &GetNode());
  GetUIControllerComponent(menu);
  // Pets added before the menu existed could not be counted there, so the number is sent now; it
  // needs the controller found on the line before.
  SetUIControllerPetMax();
}

void CatchToyHUD::GetUIControllerComponent(engine::Node& menu) { _throwController = menu.Get<ThrowController>(); }

void CatchToyHUD::UpdateDurable() {
  if (_throwController) _throwController->UpdateDurable();
}

void CatchToyHUD::SetUIControllerPetMax() {
  if (_throwController) _throwController->SetPetMax(static_cast<int>(_animalData.size()));
}

void CatchToyHUD::SetUIControllerPetStatusFillIn(int index, std::shared_ptr<AnimalDataAccessor> accessor) {
  if (_throwController) _throwController->PetStatusFillIn(index, std::move(accessor));
}

void CatchToyHUD::SetUIControllerSwitchFade(bool fade) {
  if (_throwController) _throwController->SwitchFade(fade);
}

// Without a menu the answer is 0, which the player loads as a toy id like any other and does not
// read as a failure.
int CatchToyHUD::GetUIControllerSelectID() const { return _throwController ? _throwController->SelectId() : 0; }

bool CatchToyHUD::IsUIController() const { return static_cast<bool>(_throwController); }

void CatchToyHUD::SetUIControllerFinishThrow() {
  if (_throwController) _throwController->FinishThrowMode();
}

void CatchToyHUD::SetUIControllerDefaultToy() {
  if (_throwController) _throwController->SetDefaultToy();
}

void CatchToyHUD::SetStartPetInfoState(int index) {
  // An index outside the list or a pet without an accessor is passed over, so its card stays as it
  // was.
  if (index < 0 || index >= std::ssize(_animalData) || !_animalData[index]._accessor) return;
  SetUIControllerPetStatusFillIn(index, _animalData[index]._accessor);
}

// Steps round the pets in a ring. With 3 pets, 2 + 1 gives 3 and wraps to 0, and 0 - 1 gives -1
// and wraps to 2. The count is added or taken off once, so the step must not be larger than the
// number of pets.
void CatchToyHUD::ChangeCurrentPetInfoState(int amount) {
  const int count = static_cast<int>(_animalData.size());
  int index = _currentIndex + amount;
  if (index < 0) index += count;
  if (index >= count) index -= count;
  SetCurrentPetInfoState(index);
}

void CatchToyHUD::SetCurrentPetInfoState(int index) {
  // Kept even while there is no menu, so the next relative step counts from here.
  _currentIndex = index;
  if (_throwController) _throwController->SelectPetInfo(index);
}

void CatchToyHUD::AddAnimal(std::shared_ptr<AnimalDataAccessor> accessor) {
  _animalData.push_back({std::move(accessor)});
  // The menu learns the new number of pets before it gets the card for the last index.
  SetUIControllerPetMax();
  SetStartPetInfoState(static_cast<int>(_animalData.size()) - 1);
}

engine::Routine CatchToyHUD::FillCardsOnceReady() {
  // Waits at least one frame even if the menu is there. The wait that follows has no limit:
  // without a menu the step that called this does not go on.
  co_await engine::NextFrame();
  while (!IsUIController()) co_await engine::NextFrame();
  for (int i = 0; i < std::ssize(_animalData); ++i) SetStartPetInfoState(i);
}

void CatchToyHUD::InitializeToySelect(SelectCallback select, engine::Action finish) {
  StartStateRoutine(OnInitializeToySelect(std::move(select), std::move(finish)));
}

engine::Routine CatchToyHUD::OnInitializeToySelect(SelectCallback select, engine::Action finish) {
  co_await FillCardsOnceReady();
  // Reports the menu's present choice without waiting for the player; `finish` follows a frame
  // later.
  if (select) select(GetUIControllerSelectID());
  co_await engine::NextFrame();
  // Cleared before `finish`, which may start the next step: clearing afterwards would drop that
  // step's handle.
  _stateRoutine = {};
  if (finish) finish();
}

void CatchToyHUD::StartToySelect(SelectCallback select, engine::Action finish) {
  StartStateRoutine(OnToySelect(std::move(select), std::move(finish)));
}

// Reports the present choice once and then each change, until the menu fades or the choice is
// cancelled. Both ways out pass through the same end, so the listener is removed and the fade
// switched back either way.
engine::Routine CatchToyHUD::OnToySelect(SelectCallback select, engine::Action finish) {
  co_await FillCardsOnceReady();
  _cancelToySelect = false;
  SetUIControllerSwitchFade(false);
  int remembered = GetUIControllerSelectID();
  if (select) select(remembered);
  co_await engine::NextFrame();
  // Reset before listening, or the fade that closed an earlier choice would end this one at once.
  _menuFaded = false;
  EventNotifier::AddListener(GetFadeMenuType(), Bind(&CatchToyHUD::OnMenuFaded));
  while (!_menuFaded && !_cancelToySelect) {
    if (GetUIControllerSelectID() != remembered) {
      remembered = GetUIControllerSelectID();
      if (select) select(remembered);
    }
    co_await engine::NextFrame();
  }
  EventNotifier::RemoveListener(GetFadeMenuType(), Bind(&CatchToyHUD::OnMenuFaded));
  // The loop tests its end before it compares ids, so a choice changed in the last frame is caught
  // here. Without this the player would hold the toy chosen before it.
  if (GetUIControllerSelectID() != remembered) {
    remembered = GetUIControllerSelectID();
    if (select) select(remembered);
  }
  SetUIControllerSwitchFade(true);
  _stateRoutine = {};
  if (finish) finish();
}

void CatchToyHUD::FinishCatchToyHUD(FinishCallback finish) {
  StartStateRoutine(OnFinishCatchToyHUD(std::move(finish)));
}

engine::Routine CatchToyHUD::OnFinishCatchToyHUD(FinishCallback finish) {
  if (IsUIController()) {
    co_await CloseAndHear(Bind(&CatchToyHUD::SetUIControllerFinishThrow), GetOutMenuType());
  }
  _stateRoutine = {};
  // This version answers only with true; on false `CatchToyPlayer` would go back to throwing.
  if (finish) finish(true);
}

void CatchToyHUD::StartBreakToyDialog(bool emptyStock, engine::Action finish) {
  StartStateRoutine(OnStartBreakToyDialog(emptyStock, std::move(finish)));
}

engine::Routine CatchToyHUD::OnStartBreakToyDialog(bool emptyStock, engine::Action finish) {
  co_await engine::NextFrame();
  co_await ShowMessageUntilClosed(TextData::GetText("ThrowToys_DialogBreak"));
  // Done before `finish`, so a choice opened from there starts after the menu has been told to
  // take its default toy.
  if (emptyStock) SetUIControllerDefaultToy();
  _stateRoutine = {};
  if (finish) finish();
}

void CatchToyHUD::ShowPickupGuide(bool show) {
  if (_throwController) _throwController->DispGuidePickUp(show);
}

void CatchToyHUD::OpenInformationDialog(std::string_view textId) {
  EventNotifier::Notify(Event::UI_DispInformationWithoutButton, TextData::GetText(textId));
}

void CatchToyHUD::CloseInformationDialog() { EventNotifier::Notify(Event::UI_HideInformation); }

void CatchToyHUD::SetStandbyMode() {
  if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::StandBy);
}

void CatchToyHUD::SetDrawMode() {
  if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::Draw);
}

void CatchToyHUD::SetThrowMode() {
  if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::Throw);
}

void CatchToyHUD::SetReceiveMode() {
  if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::Receive);
}

void CatchToyHUD::ChangeCameraMode(bool fixed) {
  if (_throwController) {
    _throwController->SelectCameraMode(fixed ? ThrowController::CameraMode::Fix : ThrowController::CameraMode::Pet);
  }
}

}  // namespace game
