/*
 * Runs the furniture window from its opening to its closing. `_usedItem` holds the furniture id of
 * each place, and the selected top button decides which entry is edited. A change of selection
 * updates that entry, then tells the owner through `OnChangeSelectTarget`, then lists the tab
 * again. `_state` gates the place, decide, preview and back handlers, so that a press meant for
 * another state does nothing. Closing ends with an event that is posted after the base class has
 * finished its own routine.
 */
#include "game/home/placement/interior_menu_controller.h"

#include "engine/core/log.h"
#include "game/content/master/master.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(InteriorMenuController);

void InteriorMenuController::Declare(engine::Fields& fields) {
  MenuCommon::Declare(fields);
  fields.Required("previewButtonGroup", _previewButtonGroup);
  fields.Required("previewBackButton", _previewBackButton);
}

void InteriorMenuController::Start() {
  // Ids given to `SetItem` are kept, and places without one become empty. This must come before
  // `ListFurniture`, which counts the entries.
  _usedItem.resize(_mainMenuButtons.size(), MenuWindow::NON_SELECTED_ID);
  ListFurniture();
  Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
  _menuWindow->SetEmptyText(_emptyText);
  _menuWindow->DecideClip = nullptr;
  _menuWindow->RemoveTextID = "MenuWindow_Remove_Interior";
  _menuWindow->ShowPreviewButton(true);
  WireButtons();

  ChangeState(State::Window);
  ChangeAnimMainMenuButton(0);
  ShowPlace();
  ChangeFade(FadeAnimStates::Init);
  ChangeFade(FadeAnimStates::FadeIn);
  FadeInGroups();
  AnimationUtil::ChangeFadeAnim(*_previewButtonGroup, FadeAnimStates::Init);

  // With nothing to place, the back key gets its handler only after the player has declined the
  // shop.
  if (_iconParamList.empty()) {
    AskYesNo(TextData::GetText("Interior_Go_Shop"), Bind(&InteriorMenuController::OnShopAnswer));
  } else {
    SetBackKey(Bind(&InteriorMenuController::OnWindowBackButton));
  }
}

void InteriorMenuController::ListFurniture() {
  for (const InteriorSaveData& owned : UserData::GetInteriorDataList()) {
    const auto record = Master::Interior::GetParam(owned.id);
    // An id that the master data lacks, or a record with no copies, gets no icon.
    if (!record || owned.count < 1) continue;
    InteriorIconParam& icon = AddIcon();
    icon.Describe(*record);
    // With 3 copies owned and the id standing in two places, the icon shows 1.
    icon.count = owned.count - static_cast<int>(std::ranges::count(_usedItem, owned.id));
    icon.picture = GetPicture(record->GetIconName());
    icon.type = record->type;
    icon.targetAnimal = record->targetAnimal;
  }
}

void InteriorMenuController::WireButtons() {
  const engine::Action decide = Bind(&InteriorMenuController::OnIconDecide);
  const MenuWindow::IntCallback leaveRemoveButton =
      Bind([this](int index) { _menuWindow->ChangeCursorTargetIcon(index); });
  SetupMainMenuButtons(Bind(&InteriorMenuController::OnPlaceButton));
  _menuWindow->SetupIconButton(Bind(&InteriorMenuController::OnIconMove), decide, leaveRemoveButton);
  _menuWindow->SetupControlButton(decide, Bind(&InteriorMenuController::OnWindowBackButton), leaveRemoveButton);
  _menuWindow->SetupPreviewButton(Bind(&InteriorMenuController::OnPreviewButton));
  _menuWindow->OnSelectRemoveButton = Bind([this] { OnSelectRemove(); });
  ReplaceClick(_previewBackButton, Bind(&InteriorMenuController::OnPreviewBackButton));
}

void InteriorMenuController::OnShopAnswer(bool yes) {
  if (!yes) return SetBackKey(Bind(&InteriorMenuController::OnWindowBackButton));
  // The owner hears of the shop before the closing starts, so it knows the reason by the time the
  // closing event arrives.
  OnGoShop();
  FinishMode();
}

// The list.

bool InteriorMenuController::TabFilterFunc(const InteriorIconParam& icon, int tab) const {
  return InteriorTabs::Lists(icon.type, icon.targetAnimal, tab);
}

void InteriorMenuController::OnChangeTab(int index) {
  _menuWindow->ChangeParamList(FilterTab(index), /*isHaveRemove=*/true);
}

void InteriorMenuController::ResetSelect() {
  const int standing = _usedItem[_mainMenuIndex];
  _menuWindow->SetSelectId(standing);
  // At most one id is marked: selections left over from the place edited before are cleared in the
  // same pass. On an empty place the id is `NON_SELECTED_ID`.
  for (InteriorIconParam& icon : Icons()) icon.selected = icon.id == standing;
}

// The cursor starts on the piece that stands in the place, so that the ring shows it; on an empty place, on the first
// piece that has a copy left.
void InteriorMenuController::ShowPlace() {
  ResetSelect();
  _menuWindow->ResetTabPosition();
  const int standing = _menuWindow->IndexOf(_usedItem[_mainMenuIndex]);
  // When neither search finds a piece, `max` turns the negative index into 0.
  _menuWindow->ChangeCursorTargetIcon(std::max(standing >= 0 ? standing : _menuWindow->IndexOfFirstChoosable(), 0));
}

void InteriorMenuController::OnChangeSelect(int id, bool selected) {
  MenuCommon::OnChangeSelect(id, selected);
  // Stored before the callback and the new listing, so that both run with the place already up to
  // date.
  _usedItem[_mainMenuIndex] = selected ? id : MenuWindow::NON_SELECTED_ID;
  OnChangeSelectTarget(id, selected);
  OnChangeTab(_menuWindow->SelectTabIndex());
}

// The buttons.

void InteriorMenuController::OnPlaceButton(int place) {
  if (_state != State::Window) return;
  SetMainMenu(place);
  ShowPlace();
}

void InteriorMenuController::OnIconDecide() {
  // The state is tested first, so `ExecDecide` never runs during a preview or while closing; when
  // it reports false, the effects and the return are skipped too.
  if (_state != State::Window || !_menuWindow->ExecDecide()) return;
  _menuWindow->CreateParticle(/*startButton=*/false);
  _menuWindow->OutFocus();
  OnReturnParents();
}

void InteriorMenuController::OnPreviewButton() {
  // The preview brings its own back handler, and closing it hands the window's handler back, so
  // that going back leaves one level at a time.
  if (_state == State::Window) OpenPreview(*_previewButtonGroup, Bind(&InteriorMenuController::OnPreviewBackButton));
}

void InteriorMenuController::OnPreviewBackButton() {
  if (_state == State::Preview) ClosePreview(*_previewButtonGroup, Bind(&InteriorMenuController::OnWindowBackButton));
}

void InteriorMenuController::OnWindowBackButton() {
  if (_state != State::Window) return;
  Audio::PlaySE(Audio::SystemSE().cancel);
  FinishMode();
}

void InteriorMenuController::FinishMode() {
  // Leaving the `Window` state first makes a second press of back or decide harmless while the
  // fade runs.
  ChangeState(State::Finish);
  SetBackKey({});
  StartRoutine(FinishModeRoutine());
}

engine::Routine InteriorMenuController::FinishModeRoutine() {
  FadeOutGroups();
  co_await MenuCommon::FinishModeRoutine();
  // Posted last, because listeners take it to mean that the window has closed.
  EventNotifier::Notify(Event::UI_OnOutInteriorUI);
  engine::LogInfo("ModeFinish");
}

}  // namespace game
