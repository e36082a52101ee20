/*
 * Holds a window's records and keeps two sets of icons for them: fixed ones, one under each
 * position, and scrolling ones that are made as the list grows. Init must come before
 * ChangeParamList, which needs the icon template to make icons. ChangeParamList sorts the records,
 * redraws the scrolling icons and has the grid arrange them. From then on an index means a place
 * in the sorted list, and the searches return -1 when nothing matches.
 */
#include "game/menus/windows/menu_window_base.h"

#include "engine/core/format.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

ENGINE_COMPONENT(MenuWindowBase);

void MenuWindowBase::Declare(engine::Fields& fields) {
  // The fields without Required may be absent, which is why the window node, the empty text and
  // the preview button are tested before they are dereferenced.
  fields("windowObj", _windowObj);
  fields.Required("particleTemplate", _particleTemplate);
  fields.Required("positions", _positions);
  fields.Required("windowText", _windowText);
  fields("emptyText", _emptyText);
  fields("nameText", _nameText);
  fields.Required("descriptionText", _descriptionText);
  fields("preview", _preview);
  fields.Required("backButton", _backButton);
  fields.Required("decideButton", _decideButton);
  fields.Required("menuScrollRect", _menuScrollRect);
  fields.Required("itemRect", _itemRect);
}

void MenuWindowBase::Init(std::shared_ptr<engine::Template> iconTemplate, SelectCallback onChangeSelect) {
  _selectId = NON_SELECTED_ID;
  _iconTemplate = std::move(iconTemplate);
  _onChangeSelect = std::move(onChangeSelect);
  for (const auto& position : _positions) {
    _iconList.push_back(Instantiate(*_iconTemplate, position.Get()).Get<IMenuIcon>());
  }
  DecideClip = Audio::SystemSE().decide;
  SetButtonLabel(_preview, "Window_Preview");
  SetDecideButtonText("Window_Decide");
}

void MenuWindowBase::SetupIconButton(IntCallback moveAction, engine::Action decideAction, IntCallback onDecideRemoved) {
  _onIconClick = Bind([this, moveAction, decideAction](int index) {
    // The first tap on an icon moves the cursor there and a second one decides: with index 2
    // current, a tap on 4 moves and a tap on 2 decides. While the cursor is on the remove button,
    // even the icon at the current index only takes the cursor back.
    index == _selectIndex && !_menuScrollRect->IsSelectRemove ? Decide(decideAction) : moveAction(index);
  });
  for (int i = 0; i < std::ssize(_menuScrollRect->IconParamList); ++i) WireIcon(i);

  const auto onRemove = [this, decideAction, onDecideRemoved] {
    // The remove button follows the same pattern: the first tap selects it, the next one carries
    // it out.
    _menuScrollRect->IsSelectRemove ? DoDecideRemoveButton(decideAction, onDecideRemoved) : DoSelectRemoveButton();
  };
  SetButtonLabel(_menuScrollRect->RemoveButton(), "MenuWindow_RemoveButton");
  ReplaceClick(_menuScrollRect->RemoveButton(), Bind(onRemove));
}

void MenuWindowBase::SetupControlButton(engine::Action decideAction, engine::Action cancleAction,
                                        IntCallback onDecideRemoved) {
  const auto onDecide = [this, decideAction, onDecideRemoved] {
    // One button decides for both cases, so it has to ask at the click where the cursor is.
    _menuScrollRect->IsSelectRemove ? DoDecideRemoveButton(decideAction, onDecideRemoved) : Decide(decideAction);
  };
  ReplaceClick(_decideButton, Bind(onDecide));
  ReplaceClick(_backButton, std::move(cancleAction));
}

void MenuWindowBase::SetDecideButtonText(std::string_view textId) { SetButtonLabel(_decideButton, textId); }

void MenuWindowBase::SetEmptyText(std::string_view text) {
  if (_emptyText) _emptyText->SetText(text);
}

void MenuWindowBase::ShowPreviewButton(bool shown) {
  if (_preview) _preview->GetNode().SetActive(shown);
}

void MenuWindowBase::SetupPreviewButton(engine::Action action) { ReplaceClick(_preview, std::move(action)); }

void MenuWindowBase::SetLayer(int layer, IntCallback onChangeLayer) {
  _layer = layer;
  _onChangeLayer = std::move(onChangeLayer);
  // A window on a layer above 0 starts in the initial fade state and waits for FadeInWindow.
  if (layer > 0 && _windowObj) AnimationUtil::ChangeFadeAnim(*_windowObj, FadeAnimStates::Init);
}

void MenuWindowBase::ChangeParamList(IconParams iconParamList, bool isHaveRemove) {
  _iconParamList = std::move(iconParamList);
  // A stable sort keeps records of equal priority in the order in which the owner listed them.
  std::ranges::stable_sort(_iconParamList, {}, &IconParam::sortPrio);
  // Removal is offered only when some record is selected. This needs the new list in place, and
  // has to come before Arrange, which reserves the button's cell.
  _menuScrollRect->SetHaveRemove(isHaveRemove && IndexOfSelected() >= 0);

  const auto& icons = _menuScrollRect->IconParamList;
  while (std::ssize(icons) < IconsCount()) AddIcon();
  // Surplus icons are hidden rather than destroyed, and a longer list uses them again: after ten
  // records, a list of six hides four.
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->GetNode().SetActive(i < IconsCount());
  UpdateAllIconParam();
  _menuScrollRect->Arrange(IconsCount(), COLUMN_COUNT, _itemRect);

  const bool hasIcons = IconsCount() > 0;
  if (_emptyText) {
    _emptyText->SetEnabled(!hasIcons);
    const auto target = ParamAt(_selectIndex);
    // An index that points at no record in the new list does not block the button; a record that
    // cannot be chosen does.
    _decideButton->SetInteractable(hasIcons && (!target || IsChoosable(*target)));
  }
  if (_cursorObj) _cursorObj->SetActive(hasIcons);
}

void MenuWindowBase::AddIcon() {
  auto& icons = _menuScrollRect->IconParamList;
  const int index = static_cast<int>(icons.size());
  engine::Node& icon = Instantiate(*_iconTemplate, &_menuScrollRect->ScrollView().Content().GetNode());
  icon.SetName(engine::Format("Item{0}", index));
  icons.push_back(icon.Get<IMenuIcon>());
  WireIcon(index);
}

void MenuWindowBase::WireIcon(int index) {
  // The click looks up `_onIconClick` when it happens, so an icon wired earlier still uses the
  // action that was set last.
  ReplaceClick(_menuScrollRect->IconParamList[index]->GetNode().Get<engine::Button>(),
               Bind([this, index] { _onIconClick(index); }));
}

void MenuWindowBase::UpdateIconParam(int targetId) {
  for (int i = 0; i < IconsCount(); ++i) {
    // The search goes on after a match, so records that share an id are all redrawn.
    if (_iconParamList[i]->id == targetId) Redraw(i);
  }
}

void MenuWindowBase::UpdateAllIconParam() {
  for (int i = 0; i < IconsCount(); ++i) Redraw(i);
}

void MenuWindowBase::Redraw(int index) {
  if (const auto param = ParamAt(index)) _menuScrollRect->IconParamList[index]->SetParam(*param);
}

void MenuWindowBase::RedrawFixed(int index, bool marksOnly) {
  // The fixed icons show one page, and the remainder gives the place on it: with six to a page,
  // record 8 is drawn by icon 2.
  if (const auto param = ParamAt(index)) _iconList[index % ICON_COUNT_PER_PAGE]->SetParam(*param, marksOnly);
}

std::shared_ptr<IconParam> MenuWindowBase::ParamAt(int index) const {
  // Null for any index outside the list, including the -1 of a failed search, so callers need only
  // test the result.
  return index >= 0 && index < IconsCount() ? _iconParamList[index] : nullptr;
}

int MenuWindowBase::IndexOf(int id) const {
  const auto found = std::ranges::find(_iconParamList, id, &IconParam::id);
  return found == _iconParamList.end() ? -1 : static_cast<int>(found - _iconParamList.begin());
}

int MenuWindowBase::IndexOfFirstChoosable() const {
  const auto found = std::ranges::find_if(_iconParamList, [this](const auto& param) { return IsChoosable(*param); });
  return found == _iconParamList.end() ? -1 : static_cast<int>(found - _iconParamList.begin());
}

bool MenuWindowBase::IsChoosable(const IconParam& param) const {
  // Stock matters only on the last layer and without UsedPayment. There, a record with a count of
  // 0 is refused unless it is the chosen one: choosing the last piece can bring its count to 0,
  // and it must still pass.
  return !IsLastLayer() || UsedPayment || param.count > 0 || param.id == _selectId;
}

int MenuWindowBase::IndexOfSelected() const {
  const auto found = std::ranges::find(_iconParamList, true, &IconParam::selected);
  return found == _iconParamList.end() ? -1 : static_cast<int>(found - _iconParamList.begin());
}

void MenuWindowBase::OutFocus() {
  // Uses the fixed icon that stands for the current index on its page, not the scrolling one.
  AnimationUtil::ChangeButtonAnim(_iconList[_selectIndex % ICON_COUNT_PER_PAGE]->GetAnimator(),
                                  ButtonAnimStates::Normal);
}

void MenuWindowBase::FadeInWindow() {
  if (_windowObj) AnimationUtil::ChangeFadeAnim(*_windowObj, FadeAnimStates::FadeIn);
}

void MenuWindowBase::FadeOutWindow() {
  if (_windowObj) AnimationUtil::ChangeFadeAnim(*_windowObj, FadeAnimStates::FadeOut);
}

void MenuWindowBase::CreateParticle(bool startButton) {
  constexpr float kStartButtonScale = 1.5f;
  // A cursor hidden by itself or by a parent gets no particle.
  if (!_cursorObj || !_cursorObj->IsActiveInHierarchy()) return;
  // Made beside the cursor, under its parent, so the cursor's own scale does not add to the one
  // set here.
  _particleObj = Instantiate(*_particleTemplate, _cursorObj->Parent());
  _particleObj->SetLocalScale(engine::Vec3(startButton ? kStartButtonScale : 1));
}

}  // namespace game
