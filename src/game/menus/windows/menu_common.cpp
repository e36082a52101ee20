/*
 * Joins a row of main menu buttons to an item window with tabs, as the common part of several
 * menus. Init creates the window and binds its callbacks: a tab change filters _iconParamList into
 * the window, a selection adjusts the record's count, and a new target goes to the derived menu's
 * hooks. The window and the menu share the records, so a change made here shows once the icon is
 * redrawn. Previews swap the window for a panel, and the back key follows each step.
 */
#include "game/menus/windows/menu_common.h"

#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

std::shared_ptr<engine::Sprite> MenuCommonBase::GetSprite(std::string_view name) const {
  const SpriteLink link = GetPicture(name);
  return link.name.empty() ? nullptr : AssetBundleLoader::LoadAsset<engine::Sprite>(link.bundle, link.name);
}

void MenuCommonBase::Declare(engine::Fields& fields) {
  fields.Required("cursorTemplate", _cursorTemplate);
  fields.Required("menuWindowTemplate", _menuWindowTemplate);
  fields.Required("iconTemplate", _iconTemplate);
  fields.Required("tabSprites", _tabSprites);
  fields("iconSprites", _iconSprites);
  fields("mainMenuButtons", _mainMenuButtons);
  fields("fadeAnim", _fadeAnim);
  fields("petinfoTemplate", _petinfoTemplate);
  fields("petInfoParent", _petInfoParent);
}

void MenuCommonBase::Init(std::string_view emptyTextId, TextIds tabTextIds, TabFilter tabFilter) {
  _tabFilterFunc = std::move(tabFilter);
  _cursorObj = CreateFromTemplate(*_cursorTemplate);
  _emptyText = TextData::GetText(emptyTextId);
  // Appends to the list, so Init is meant to run once for each menu. The titles must be complete
  // before the window's Init takes them.
  for (const char* id : tabTextIds) _tabTexts.push_back(TextData::GetText(id));

  _menuWindow = CreateFromTemplate(*_menuWindowTemplate).Get<MenuWindow>();
  // The callback and the cursor are in place before the window's Init, so they are ready for
  // whatever it does.
  _menuWindow->OnChangedTargetId = Bind(&MenuCommonBase::OnChangedTargetIdBase);
  _menuWindow->SetCursor(_cursorObj);
  _menuWindow->Init(_iconTemplate, _tabSprites, Bind(&MenuCommonBase::OnChangeTab),
                    Bind(&MenuCommonBase::OnChangeSelect), _tabTexts);
  _menuWindow->SetEmptyText(TextData::GetText("SubmenuWindow_DoNotDispItem"));

  if (!_mainMenuButtons.empty()) _mainMenuButtonsParent = _mainMenuButtons[0]->Parent()->Get<engine::Animator>();
  _menuWindowAnim = _menuWindow->GetNode().Get<engine::Animator>();
}

void MenuCommonBase::SetBackKey(engine::Action step) {
  // The old step is taken off before the new one is added, so this menu has at most one step on
  // the back key. An empty action just removes the old one.
  AndroidBackKey::Remove(std::exchange(_backKey, std::move(step)));
  if (_backKey) AndroidBackKey::Add(_backKey);
}

engine::Node& MenuCommonBase::CreateFromTemplate(const engine::Template& original, engine::Ref<engine::Node> parent) {
  return Instantiate(original, parent ? parent.Get() : &GetNode());
}

// Must run before _mainMenuIndex changes, since that index tells which button to return to normal.
// Going from 0 to 2 resets button 0 and highlights button 2. A negative index highlights the
// current button again.
void MenuCommonBase::ChangeAnimMainMenuButton(int selectIndex) {
  if (_mainMenuButtons.empty()) return;
  AnimationUtil::ChangeButtonAnim(*_mainMenuButtons[_mainMenuIndex], ButtonAnimStates::Normal);
  AnimationUtil::ChangeButtonAnim(*_mainMenuButtons[selectIndex < 0 ? _mainMenuIndex : selectIndex],
                                  ButtonAnimStates::Highlighted);
}

// Does not wrap: a step of -1 from the first button gives -1, which plays the refusal sound and
// changes nothing. A step of 0 puts the cursor on the current button without the selection sound.
void MenuCommonBase::MoveMainMenu(int step) {
  const int index = _mainMenuIndex + step;
  if (!HasMainMenuButton(index)) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  ChangeAnimMainMenuButton(index);
  _mainMenuIndex = index;
  _cursorObj->SetParent(_mainMenuButtons[index].Get(), engine::Keep::Local);
  _cursorObj->SetSiblingIndex(1);
  OnChangedParent(index);
  if (step != 0) Audio::PlaySE(Audio::SystemSE().select);
}

// Jumps straight to a button. Unlike MoveMainMenu it refuses the current one and leaves the cursor
// under its present parent.
void MenuCommonBase::SetMainMenu(int index) {
  if (!HasMainMenuButton(index) || index == _mainMenuIndex) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  ChangeAnimMainMenuButton(index);
  _mainMenuIndex = index;
  OnChangedParent(index);
  Audio::PlaySE(Audio::SystemSE().select);
}

void MenuCommonBase::SetupMainMenuButtons(engine::Callback<void(int)> action) {
  for (int i = 0; HasMainMenuButton(i); ++i) {
    // The index is captured by value, so each button reports its own position and not the loop's
    // last one.
    ReplaceClick(_mainMenuButtons[i]->Get<engine::Button>(), Bind([action, i] { action(i); }));
  }
}

IconParams MenuCommonBase::FilterTab(int index) const {
  // Copies the pointers, not the records. Erasing here leaves the full list intact, and a count
  // changed in one tab is the same in the others.
  IconParams listed = _iconParamList;
  std::erase_if(listed, [&](const auto& icon) { return !_tabFilterFunc(*icon, index); });
  return listed;
}

void MenuCommonBase::OnChangeTab(int index) { _menuWindow->ChangeParamList(FilterTab(index)); }

void MenuCommonBase::OnChangeSelect(int id, bool selected) {
  ChangeAnimMainMenuButton(_mainMenuIndex);
  IconParam* icon = FindRecord(_iconParamList, id, &IconParam::id);
  if (!icon) return;
  // The count is what remains to choose from: selecting one of 3 leaves 2, and deselecting it
  // gives 3 again.
  icon->count += selected ? -1 : 1;
  icon->selected = selected;
}

void MenuCommonBase::OnChangedTargetIdBase(int prevId, int targetId, bool isNew) {
  ReportTarget(prevId, targetId, isNew);
  // Redrawn after ReportTarget, which clears the new mark that the icon may still show.
  if (prevId != targetId) _menuWindow->UpdateIconParam(prevId);
}

// Differs from OnChangedTargetIdBase in when it redraws: for any previous id from 0 up, even if
// the target stays the same, but not for a negative one.
void MenuCommonBase::OnChangedTargetIdBaseNew(int prevId, int targetId, bool isNew) {
  ReportTarget(prevId, targetId, isNew);
  if (prevId >= 0) _menuWindow->UpdateIconParam(prevId);
}

void MenuCommonBase::ReportTarget(int prevId, int targetId, bool isNew) {
  DispAmount();
  // The hook runs before the mark is cleared, so it can still see whether the previous item was
  // new.
  OnChangedTargetId(prevId, targetId, isNew);
  for (const auto& icon : GetCurrentIconParamList()) {
    if (icon->id == prevId) icon->isNew = false;
  }
}

void MenuCommonBase::OnIconMove(int index) {
  // Moves are ignored in other states, such as a preview, where the window is faded out.
  if (_state == State::Window) _menuWindow->ExecMove(index);
}

// The panel takes the place of both the buttons and the window. The back argument becomes the step
// for leaving the preview, and ClosePreview needs the window's own step to put it back.
void MenuCommonBase::OpenPreview(engine::Node& panel, engine::Action back) {
  ChangeState(State::Preview);
  ChangeFade(FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(panel, FadeAnimStates::FadeIn);
  Audio::PlaySE(Audio::SystemSE().next);
  SetBackKey(std::move(back));
}

void MenuCommonBase::ClosePreview(engine::Node& panel, engine::Action back) {
  ChangeState(State::Window);
  AnimationUtil::ChangeFadeAnim(panel, FadeAnimStates::FadeOut);
  ChangeFade(FadeAnimStates::FadeIn);
  Audio::PlaySE(Audio::SystemSE().back);
  SetBackKey(std::move(back));
}

void MenuCommonBase::ChangeFade(FadeAnimStates state) {
  AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent, state);
  AnimationUtil::ChangeFadeAnim(_menuWindowAnim, state);
}

void MenuCommonBase::ChangeFadeWindow(FadeAnimStates state) { AnimationUtil::ChangeFadeAnim(_menuWindowAnim, state); }

void MenuCommonBase::FadeInGroups() {
  for (const auto& group : _fadeAnim) FadeInAfresh(group->Get<engine::Animator>());
}

void MenuCommonBase::FadeOutGroups() {
  for (const auto& group : _fadeAnim) AnimationUtil::ChangeFadeAnim(*group, FadeAnimStates::FadeOut);
}

engine::Routine MenuCommonBase::FinishModeRoutine() {
  ChangeFade(FadeAnimStates::FadeOut);
  // Waits for the buttons' animator alone; the window's fade starts at the same time but is not
  // waited for.
  co_await WaitWhileFadedIn(_mainMenuButtonsParent);
}

}  // namespace game
