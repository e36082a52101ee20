#pragma once

#include "game/menus/windows/menu_window_base.h"
#include "game/menus/windows/multi_sprite.h"

namespace game {

/// An item window under a row of tabs. The owner fills it anew for each tab.
class MenuWindow final : public MenuWindowBase {
 public:
  /// Each is the name of a trigger. `FadeIn` marks the current tab.
  enum class TabAnimState { FadeIn, FadeOut };

  static constexpr const char* TAB_STATE_NAME_LIST[] = {"ui_submenu_tab_fadein", "ui_submenu_tab_fadeout"};

  static const char* GetTabAnimStateName(TabAnimState state) { return TAB_STATE_NAME_LIST[static_cast<int>(state)]; }
  static void SetTabAnim(engine::Ref<engine::Animator> tab, TabAnimState state);

  void Declare(engine::Fields& fields) override;

  /// Already asks `onChangeTab` for the first tab. The titles are texts, not ids.
  void Init(std::shared_ptr<engine::Template> iconTemplate, const Sprites& tabSprites, IntCallback onChangeTab,
            SelectCallback onChangeSelect, std::vector<std::string> tabTextList);
  /// There are as many tabs as pictures.
  void ChangeTabList(const Sprites& tabSprites);
  void SetTabTextList(std::vector<std::string> titles);

  int SelectTabIndex() const { return _tabIndex; }
  void ResetTabPosition();
  /// Tabs do not wrap. A step of 0 fills the current tab again.
  void MoveTab(int step, bool moveCursor);

 private:
  struct Tab {
    void Declare(engine::Fields& fields);

    engine::Ref<engine::Button> button;  ///< Its node is the whole tab, and has the animator.
    engine::Ref<engine::SpriteImage> image;
    engine::Ref<engine::Text> label;
  };

  void Start() override;
  void AnimateTab(int index, TabAnimState state);
  void ShowTabTitle();

  std::vector<Tab> _tabs;
  int _tabCount = 0;
  int _tabIndex = 0;
  IntCallback _onChangeTab;
  std::vector<std::string> _tabTextList;
};

}  // namespace game
