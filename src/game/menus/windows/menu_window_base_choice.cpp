// The item window's cursor, and the choices that are made with it.

#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/menu_window_base.h"

namespace game {

// The steps depend on each other: the old index is brought into range first, the new one is taken
// only if it has a record, and the owner is told last, once the icons, description and decide
// button are in place. An empty list changes the description alone and calls nobody back.
void MenuWindowBase::ChangeCursorTargetIcon(int selectIndex, bool isSelectFirst) {
  if (IconsCount() == 0) return Describe("", EmptyDescriptText);
  // The list may have become shorter since the last move. The old index is used below to reach an
  // icon and a record, so it must lie inside the list.
  if (_selectIndex >= IconsCount()) _selectIndex = 0;
  if (isSelectFirst && _menuScrollRect->IsHaveRemove()) {
    DoSelectRemoveButton();
    // Reset only after the call, which still needs the old index to take the highlight off that
    // icon.
    _selectIndex = 0;
    return;
  }

  const int prevIndex = _selectIndex;
  if (ParamAt(selectIndex)) _selectIndex = selectIndex;
  const IMenuIcon& icon = *_menuScrollRect->IconParamList[_selectIndex];
  MoveCursorTo(icon.GetNode());
  // Normal comes before Highlighted because both may go to the same icon: a rejected index leaves
  // the cursor in place, and it must end up highlighted.
  Unhighlight(prevIndex);
  AnimationUtil::ChangeButtonAnim(icon.GetAnimator(), ButtonAnimStates::Highlighted);

  const auto target = ParamAt(_selectIndex);
  Describe(target->name, target->description);
  _decideButton->SetInteractable(IsChoosable(*target));
  OnChangedTargetId(ParamAt(prevIndex)->id, target->id, target->isNew);
  OnChangeAmount(target->id);
  _menuScrollRect->IsSelectRemove = false;
}

void MenuWindowBase::ExecMove(int index, bool isSelectFirst) {
  ChangeCursorTargetIcon(index, isSelectFirst);
  Audio::PlaySE(Audio::SystemSE().selectInChild);
}

void MenuWindowBase::MoveCursorTo(engine::Node& button) {
  if (!_cursorObj) return;
  _cursorObj->SetParent(&button, engine::Keep::Local);
  _cursorObj->SetSiblingIndex(1);
}

void MenuWindowBase::Unhighlight(int index) {
  const IMenuIcon& icon = *_menuScrollRect->IconParamList[index];
  if (icon.GetNode().IsActiveInHierarchy())
    AnimationUtil::ChangeButtonAnim(icon.GetAnimator(), ButtonAnimStates::Normal);
}

void MenuWindowBase::Describe(std::string_view name, std::string_view description) {
  if (_nameText) {
    _nameText->SetText(name);
    _nameText->GetNode().SetActive(!name.empty());
  }
  _descriptionText->SetText(description);
}

// With two layers, a decide on layer 0 only reports the record and opens layer 1, leaving
// `_selectId` alone; on layer 1 it chooses. If 7 is chosen and the cursor is on 9, the owner hears
// (7, false) and then (9, true). On 7 itself it hears only (7, false).
bool MenuWindowBase::ExecDecide() {
  const auto target = ParamAt(_selectIndex);
  if (!target) return false;
  if (!IsLastLayer()) {
    _onChangeSelect(target->id, true);
    _onChangeLayer(_layer + 1);
    Audio::PlaySE(Audio::SystemSE().next);
    return true;
  }

  const bool isChosen = target->id == _selectId;
  if (!IsChoosable(*target)) return false;
  if (_selectId != NON_SELECTED_ID) ReleaseChoice();
  if (isChosen) {
    // Cleared only after the release, which reports the old id and looks up its icon by it.
    _selectId = NON_SELECTED_ID;
    Audio::PlaySE(Audio::SystemSE().back);
    return true;
  }

  Choose(*target);
  PressAButton = true;
  if (UsedPayment) return true;
  if (_layer > 0) _onChangeLayer(_layer - 1);
  Audio::PlaySE(DecideClip);
  return true;
}

bool MenuWindowBase::ExecCancle() {
  PressBButton = true;
  if (_layer == 0) return false;
  _onChangeLayer(_layer - 1);
  Audio::PlaySE(Audio::SystemSE().back);
  return true;
}

void MenuWindowBase::ExecDoNotDecide() {
  const auto target = ParamAt(_selectIndex);
  if (!target) return;
  if (_selectId != NON_SELECTED_ID) ReleaseChoice();
  Choose(*target);
}

void MenuWindowBase::SetDefaultItem() {
  if (IconsCount() == 0) return;
  ReleaseChoice();
  // `IndexOf` gives -1 for a missing `DefaultId`, which becomes 0, the first record.
  const int index = std::max(IndexOf(DefaultId), 0);
  Choose(*ParamAt(index));
  // The choice is made first, so `IsChoosable` already sees this record as the chosen one when the
  // decide button is set.
  ChangeCursorTargetIcon(index);
}

/// The chosen record may be on another tab by now.
void MenuWindowBase::ReleaseChoice() {
  _onChangeSelect(_selectId, false);
  RedrawFixed(IndexOf(_selectId), /*marksOnly=*/true);
}

void MenuWindowBase::Choose(const IconParam& param) {
  _selectId = param.id;
  _onChangeSelect(_selectId, true);
  RedrawFixed(IndexOf(_selectId), /*marksOnly=*/false);
}

void MenuWindowBase::Decide(const engine::Action& decideAction) {
  decideAction();
  UpdateAllIconParam();
}

void MenuWindowBase::DoSelectRemoveButton() {
  if (_selectIndex >= IconsCount()) _selectIndex = 0;
  const auto left = ParamAt(_selectIndex);
  if (!left) return;
  const auto selected = ParamAt(IndexOfSelected());
  // Without a `selected` record, the one under the cursor is reported in its place.
  const auto chosen = selected ? selected : left;

  _menuScrollRect->IsSelectRemove = true;
  _decideButton->SetInteractable(true);
  MoveCursorTo(_menuScrollRect->RemoveButton()->GetNode());
  Unhighlight(_selectIndex);
  Describe("", TextData::GetText(RemoveTextID));
  Audio::PlaySE(Audio::SystemSE().select);
  OnChangedTargetId(left->id, chosen->id, chosen->isNew);
  OnChangeAmount(chosen->id);
  OnSelectRemoveButton();
}

void MenuWindowBase::DoDecideRemoveButton(engine::Action decideAction, IntCallback onDecideRemoved) {
  const int selected = IndexOfSelected();
  if (selected < 0) return;
  // The action reads the cursor to learn its record, so the index is lent to it. With the cursor
  // at 0 and the selected record at 5, the action sees 5, and `onDecideRemoved` then gets 0.
  const int cursorIndex = std::exchange(_selectIndex, selected);
  Decide(decideAction);
  _selectIndex = cursorIndex;
  onDecideRemoved(cursorIndex);
}

}  // namespace game
