#pragma once

#include <vector>

#include "game/menus/windows/menu_window_base.h"

namespace game {

/// Item windows as the steps of one choice, shown one at a time: first a garment, then its colour.
class LayeredMenuWindow final : public engine::Object {
 public:
  /// `onChangeLayer` runs once the new layer is the active one, so that the owner can fill it.
  explicit LayeredMenuWindow(MenuWindowBase::IntCallback onChangeLayer) : _onChangeLayer(std::move(onChangeLayer)) {}

  static void WindowNameColor(MenuWindowBase& window);

  /// As the next layer. The first is the active one.
  void AddSubWindow(MenuWindowBase& window);
  void OnChangeLayer(int layer);

  const std::vector<engine::Ref<MenuWindowBase>>& GetSubWindow() const { return _subWindows; }
  MenuWindowBase& GetActiveWindow() const { return *_activeWindow; }
  int GetActiveLayer() const { return _activeWindow->Layer(); }

  void ChangeCursorTargetIcon(int index, bool isSelectFirst = false) {
    _activeWindow->ChangeCursorTargetIcon(index, isSelectFirst);
  }
  void OutFocus() { _activeWindow->OutFocus(); }
  void SetSelectId(int id) { _activeWindow->SetSelectId(id); }
  int GetSelectId() const { return _activeWindow->GetSelectId(); }
  void ChangeParamList(IconParams params, bool isHaveRemove = false) {
    _activeWindow->ChangeParamList(std::move(params), isHaveRemove);
  }

 private:
  std::vector<engine::Ref<MenuWindowBase>> _subWindows;
  engine::Ref<MenuWindowBase> _activeWindow;
  MenuWindowBase::IntCallback _onChangeLayer;
};

}  // namespace game
