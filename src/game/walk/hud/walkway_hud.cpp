/*
 * Feeds the walk's goals, progress and button states to one on-screen panel, and asks for dialogs
 * by events. The panel is made from a template in an Update, and the template pointer then goes
 * null, which is the sign that waiting routines look for. Figures and button states that arrive
 * without a panel are dropped.
 */
#include "game/walk/hud/walkway_hud.h"

#include "engine/scene/node.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/dialogs/popups.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/heard.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/flow/until_or_seconds.h"
#include "game/foundation/text/text_data.h"

namespace game {

using engine::Routine;

ENGINE_COMPONENT(WalkwayHUD);

void WalkwayHUD::Declare(engine::Fields& fields) { fields.Required("WalkwayHUDObject", WalkwayHUDObject); }

void WalkwayHUD::Start() { _initialized = true; }

// Does its work once: the template is cleared last, whether or not the panel holds a controller,
// so those who wait on it go on either way.
void WalkwayHUD::Update() {
  if (!WalkwayHUDObject) return;
  engine::Node& panel = engine::Instantiate(*WalkwayHUDObject, &GetNode());
  _walkHUDController = panel.Get<WalkController>();
  if (!_walkHUDController) engine::Destroy(panel);
  WalkwayHUDObject = nullptr;
}

Routine WalkwayHUD::OnSetWalkwayTargetValues(WalkwayPurposeParam purpose) {
  co_await engine::Until([this] { return _initialized && !WalkwayHUDObject; });
  if (!_walkHUDController) co_return;
  _walkHUDController->SetWalkParameTargetRange(purpose.range);
  _walkHUDController->SetWalkParameTargetFound(purpose.search);
  _walkHUDController->SetWalkParameTargetMarking(purpose.marking);
}

void WalkwayHUD::SetTotalWalkRange(float metres) {
  // The cast drops the fraction, so 99.9 metres shows as 99 and a goal does not show as reached
  // early.
  if (_walkHUDController) _walkHUDController->SetWalkParameCurrentRange(static_cast<int>(metres));
}

void WalkwayHUD::SetSearchCount(int count) {
  if (_walkHUDController) _walkHUDController->SetWalkParameCurrentFound(count);
}

void WalkwayHUD::SetMarkingCount(int count) {
  if (_walkHUDController) _walkHUDController->SetWalkParameCurrentMarking(count);
}

void WalkwayHUD::EnableButtons(bool rest, bool dash) {
  if (_walkHUDController) _walkHUDController->SetButtonState(rest, dash);
}

void WalkwayHUD::PressedRestButton() {
  if (_walkHUDController) _walkHUDController->PressedRestButton();
}

void WalkwayHUD::SetOperationCamera(bool camera) {
  if (_walkHUDController) _walkHUDController->ChangeOperationCamera(camera);
}

Routine WalkwayHUD::OnStartPrevisousDialog(engine::Action action) {
  {
    // Listening starts before the request, so a close that comes during Notify is not missed. It
    // ends with the block, before the action runs.
    const Heard closed(Event::UI_OnOutDialog);
    EventNotifier::Notify(Event::UI_DispStartDialog);
    co_await engine::Until([&closed] { return static_cast<bool>(closed); });
  }
  action();
}

Routine WalkwayHUD::OnFinishDialog(engine::Callback<void(bool)> action) {
  const Report answered, yes;
  AskYesNo(TextData::GetText("Walkway_End"), engine::Unowned([answered, yes](bool said) {
             // Yes goes out before answered, so it is already known when the wait on answered
             // ends.
             if (said) yes.Send();
             answered.Send();
           }));
  co_await answered;
  action(yes.HasCome());
}

void WalkwayHUD::OpenInformationDialog(std::string_view textId) {
  if (_isFinish) return;
  if (WalkButton* buttons = Buttons()) buttons->Close();
  EventNotifier::Notify(Event::UI_DispInformation, TextData::GetText(textId));
}

void WalkwayHUD::CloseInformationDialog() {
  if (WalkButton* buttons = Buttons()) buttons->Open();
  EventNotifier::Notify(Event::UI_HideInformation);
}

void WalkwayHUD::GetTreasure(int item, int amount) { StartRoutine(OnGetTreasure(item, amount)); }

Routine WalkwayHUD::OnGetTreasure(int item, int amount) {
  constexpr float kShown = 2;
  if (_isFinish) co_return;
  // While this is set, the pet's IsAchievedPurpose stays false. AllHide cuts the two seconds short
  // through _isFinish.
  _isGetTreasureDialog = true;
  EventNotifier::Notify(Event::UI_DispGetTreasure, PopupTreasure::TreasureInfo{item, amount});
  co_await UntilOrSeconds(kShown, [this] { return _isFinish; });
  EventNotifier::Notify(Event::UI_HideGetTreasure);
  _isGetTreasureDialog = false;
}

void WalkwayHUD::CloseTreasureDialog() { EventNotifier::Notify(Event::UI_HideGetTreasure); }

void WalkwayHUD::AllHide() {
  // Set before the closing calls, so that a treasure still showing ends its wait and nothing new
  // opens. Closing the information also opens the buttons again.
  _isFinish = true;
  CloseTreasureDialog();
  CloseInformationDialog();
}

}  // namespace game
