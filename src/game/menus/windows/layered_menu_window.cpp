/*
 * Keeps several item windows as numbered layers and swaps the visible one. Each window gets
 * OnChangeLayer as its callback when it is added. At least one window must be added before the
 * active one is used.
 */
#include "game/menus/windows/layered_menu_window.h"

#include "game/foundation/text/text_data.h"

namespace game {

void LayeredMenuWindow::WindowNameColor(MenuWindowBase& window) {
  window.ChangeWinText(TextData::GetText("Clothes_SecondCategory00"));
}

void LayeredMenuWindow::AddSubWindow(MenuWindowBase& window) {
  const int layer = static_cast<int>(_subWindows.size());
  window.SetLayer(layer, Bind(&LayeredMenuWindow::OnChangeLayer));
  _subWindows.emplace_back(window);
  // Earlier windows need the new total too: adding a third passes 3 to each of the three.
  for (const auto& each : _subWindows) each->SetLayerCount(layer + 1);
  if (layer == 0) _activeWindow = window;
}

void LayeredMenuWindow::OnChangeLayer(int layer) {
  _activeWindow->FadeOutWindow();
  _activeWindow = _subWindows[layer];
  _activeWindow->FadeInWindow();
  _onChangeLayer(layer);
}

}  // namespace game
