/*
 * Registers the parts of a category window and lets unused tabs switch themselves off.
 */
#include "game/menus/categories/sub_menu_window.h"

#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(CategoryManager);
ENGINE_COMPONENT(SubMenuWindow);

void CategoryManager::Declare(engine::Fields& fields) {
  fields("spriteSet", _spriteSet);
  fields("categoryEnabled", _categoryEnabled);
}

void CategoryManager::Update() {
  // EnableCategory has to come before the first Update, as in TakeParts; it only sets the flag and
  // does not reactivate a tab that is already off.
  if (!_categoryEnabled) GetNode().SetActive(false);
}

void SubMenuWindow::Declare(engine::Fields& fields) {
  fields("windowAnim", _windowAnim);
  fields("iconRectParent", _iconRectParent);
  fields("iconRect", _iconRect);
  fields("categoryAnim", _categoryAnim);
  fields("scrollbarRect", _scrollbarRect);
  fields("windowArrow", _windowArrow);
  fields("windowDescription", _windowDescription);
  fields("windowTitle", _windowTitle);
  fields("itemEmpty", _itemEmpty);
}

}  // namespace game
