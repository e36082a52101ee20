/*
 * Lays out the remove button and the icons as one grid, so that both share the same columns and
 * steps.
 */
#include "game/menus/windows/menu_scroll_rect.h"

#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(MenuScrollRect);

engine::ScrollArea& MenuScrollRect::ScrollView() const { return *GetNode().Get<engine::ScrollArea>(); }

void MenuScrollRect::SetHaveRemove(bool shown) {
  _isHaveRemove = shown;
  _removeButton->GetNode().SetActive(shown);
}

void MenuScrollRect::Arrange(int iconCount, int columns, const GridSteps& grid) {
  constexpr engine::Vec2 kTopLeft{0, 1};
  const engine::Int2 segment{0, columns};

  engine::RectTransform& content = ScrollView().Content();
  engine::Vec2 size = content.SizeDelta();
  // The remove button takes a cell too: seven icons with it need room for eight.
  SwipeScrollView::AutoContentSize(size, segment, grid, iconCount + (_isHaveRemove ? 1 : 0));
  content.SetSizeDelta(size);
  // Movement left over from the previous list would otherwise carry the new one away from the top.
  ScrollView().StopMovement();
  ScrollView().SetVerticalPosition(1);

  std::vector<engine::Ref<engine::RectTransform>> items;
  // Being first in the list gives the button the first cell and shifts each icon by one.
  if (_isHaveRemove) items.push_back(_removeButton->GetNode().Get<engine::RectTransform>());
  for (const auto& icon : IconParamList) items.push_back(icon->transform());
  for (const auto& item : items) item->SetAnchors(kTopLeft, kTopLeft);
  SwipeScrollView::AutoContentItemsPosition(items, segment, grid);
}

}  // namespace game
