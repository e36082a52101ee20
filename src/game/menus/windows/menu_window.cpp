/*
 * Runs the row of tabs above an item window. A click or a call from the owner ends in MoveTab,
 * which swaps the tab animations, stores the new index and has the owner's callback refill the
 * window. Init sets the pictures, callback and titles before it resets the position, because the
 * reset already calls that callback.
 */
#include "game/menus/windows/menu_window.h"

#include "engine/animation/animator.h"
#include "engine/ui/sprite_image.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/windows/button_wiring.h"

namespace game {

ENGINE_COMPONENT(MenuWindow);

void MenuWindow::Tab::Declare(engine::Fields& fields) {
  fields.Required("button", button);
  fields.Required("image", image);
  fields("label", label);
}

void MenuWindow::Declare(engine::Fields& fields) {
  MenuWindowBase::Declare(fields);
  fields.Required("tabs", _tabs);
}

void MenuWindow::Start() {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    // The step is worked out at the click: with tab 1 current, a click on tab 3 moves by 2, and
    // one on tab 1 by 0.
    ReplaceClick(_tabs[i].button, Bind([this, i] { MoveTab(i - _tabIndex, true); }));
  }
}

void MenuWindow::Init(std::shared_ptr<engine::Template> iconTemplate, const Sprites& tabSprites,
                      IntCallback onChangeTab, SelectCallback onChangeSelect, std::vector<std::string> tabTextList) {
  MenuWindowBase::Init(std::move(iconTemplate), std::move(onChangeSelect));
  ChangeTabList(tabSprites);
  _onChangeTab = std::move(onChangeTab);
  SetTabTextList(std::move(tabTextList));
  ResetTabPosition();
}

void MenuWindow::ChangeTabList(const Sprites& tabSprites) {
  // The smaller number wins: three pictures for five tabs leave two tabs hidden, and surplus
  // pictures are ignored.
  _tabCount = static_cast<int>(std::min(tabSprites.size(), _tabs.size()));
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    if (i < _tabCount) _tabs[i].image->sprite = tabSprites[i];
    _tabs[i].button->GetNode().SetActive(i < _tabCount);
  }
}

void MenuWindow::SetTabTextList(std::vector<std::string> titles) {
  _tabTextList = std::move(titles);
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (_tabs[i].label) _tabs[i].label->SetText(i < _tabTextList.size() ? _tabTextList[i] : "");
  }
  ShowTabTitle();
}

void MenuWindow::ResetTabPosition() {
  MoveTab(-_tabIndex, false);
  // With no tabs in use MoveTab returns early, and this alone marks the first tab.
  AnimateTab(0, TabAnimState::FadeIn);
}

void MenuWindow::MoveTab(int step, bool moveCursor) {
  const int index = _tabIndex + step;
  if (index < 0 || index >= _tabCount) return;
  // Fading out comes first because a step of 0 names the same tab twice, and it must end up faded
  // in.
  AnimateTab(_tabIndex, TabAnimState::FadeOut);
  AnimateTab(index, TabAnimState::FadeIn);
  // Stored before the callback, so that an owner who asks for the current tab while filling gets
  // the new one.
  _tabIndex = index;
  _onChangeTab(index);
  if (moveCursor) {
    // Has to follow the callback, since the cursor goes to the first icon of the refilled list.
    ChangeCursorTargetIcon(0, /*isSelectFirst=*/true);
    Audio::PlaySE(Audio::SystemSE().changeCategory);
  }
  ShowTabTitle();
}

void MenuWindow::ShowTabTitle() {
  if (_tabIndex < std::ssize(_tabTextList)) ChangeWinText(_tabTextList[_tabIndex]);
}

void MenuWindow::AnimateTab(int index, TabAnimState state) {
  SetTabAnim(_tabs[index].button->GetNode().Get<engine::Animator>(), state);
}

void MenuWindow::SetTabAnim(engine::Ref<engine::Animator> tab, TabAnimState state) {
  if (!tab) return;
  // Both flags are written each time, so the earlier state is cleared along with setting the new
  // one.
  tab->SetBool("FadeIn", state == TabAnimState::FadeIn);
  tab->SetBool("FadeOut", state == TabAnimState::FadeOut);
}

}  // namespace game
