/*
 * Passes the calls of toy play on to the disc menu's controller, and drops them while no
 * controller has been found. The wish to quit runs as a routine here: it opens a yes/no dialog,
 * waits frame by frame until the listener has stored an answer, and goes on to the base class's
 * ending on a yes only. When the time runs out, an open dialog is told to hide.
 */
#include "game/play/disc/catch_toy_hud_flying_disk.h"

#include "engine/scene/node.h"
#include "game/foundation/text/text_data.h"
#include "game/play/disc/disc_menu_controller.h"

namespace game {

ENGINE_COMPONENT(CatchToyHUD_FlyingDisk);

void CatchToyHUD_FlyingDisk::GetUIControllerComponent(engine::Node& menu) {
  _discController = menu.Get<DiscMenuController>();
  // Clears the distance to 0 without showing a result.
  SetCatchedDistance(0, CatchObjectToy::RESULTTYPE::FAILED, false);
  // The ID may have been set while there was no controller, so the remembered one is handed over
  // now; it is -1 if none was set.
  SetFitstSelectId(_firstSelectID);
}

void CatchToyHUD_FlyingDisk::UpdateDurable() {
  if (_discController) _discController->UpdateDurable();
}

void CatchToyHUD_FlyingDisk::SetFitstSelectId(int id) {
  _firstSelectID = id;
  if (_discController) _discController->FirstSelectedId = id;
}

void CatchToyHUD_FlyingDisk::SetUIControllerPetStatusFillIn(int index, std::shared_ptr<AnimalDataAccessor> accessor) {
  if (_discController) _discController->PetStatusFillIn(index, std::move(accessor));
}

void CatchToyHUD_FlyingDisk::SetUIControllerSwitchFade(bool fade) {
  if (_discController) _discController->SwitchFade(fade);
}

int CatchToyHUD_FlyingDisk::GetUIControllerSelectID() const {
  return _discController ? _discController->SelectId() : 0;
}

bool CatchToyHUD_FlyingDisk::IsUIController() const { return static_cast<bool>(_discController); }

void CatchToyHUD_FlyingDisk::SetUIControllerFinishThrow() {
  if (_discController) _discController->FinishThrowMode();
}

void CatchToyHUD_FlyingDisk::SetUIControllerDefaultToy() {
  if (_discController) _discController->SetDefaultToy();
}

void CatchToyHUD_FlyingDisk::SetCurrentPetInfoState(int index) {
  _currentIndex = index;
  if (_discController) _discController->SelectPetInfo(index);
}

void CatchToyHUD_FlyingDisk::SetCatchedDistance(float distance, CatchObjectToy::RESULTTYPE result, bool show) {
  if (!_discController) return;
  _discController->SetDistance(distance);
  if (show) _discController->DispResultType(result);
}

void CatchToyHUD_FlyingDisk::CallTimeLimit() {
  // The question closes with the answer it has: the popup forgets any earlier question's answer when it opens.
  if (_isManualQuitSelecting) EventNotifier::Notify(Event::UI_HideYesNoDialog);
}

engine::Routine CatchToyHUD_FlyingDisk::OnFinishCatchToyHUD(FinishCallback finish) {
  _isManualQuitSelecting = true;
  // An answer left from an earlier question would end the wait below at once.
  _quitAnswer.reset();
  // Kept in a variable so that the listener removed after the wait is the one added here.
  const EventNotifier::Listener listener = Bind(&CatchToyHUD_FlyingDisk::OnQuitAnswer);
  EventNotifier::AddListener(Event::UI_OnOutYesNoDialog, listener);
  EventNotifier::Notify(Event::UI_DispYesNoDialog,
                        TextData::GetText(_isGame ? "FlyingDiskGame_End" : "FlyingDisk_End"));
  while (!_quitAnswer) co_await engine::NextFrame();
  EventNotifier::RemoveListener(Event::UI_OnOutYesNoDialog, listener);
  _isManualQuitSelecting = false;
  // On a no the base class's ending is skipped and false reported, on which the disc thrower goes
  // back to throwing.
  if (!*_quitAnswer) {
    _stateRoutine = {};
    if (finish) finish(false);
    co_return;
  }
  co_await CatchToyHUD::OnFinishCatchToyHUD(std::move(finish));
}

}  // namespace game
