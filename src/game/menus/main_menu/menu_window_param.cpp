/*
 * Gives access to the views of a command window, whose entries are the children of _items and are
 * addressed by index.
 */
#include "game/menus/main_menu/menu_window_param.h"

namespace game {
namespace {

constexpr char kLockText[] = "LockText";

}  // namespace

ENGINE_COMPONENT(MenuWindowParam);

void MenuWindowParam::Declare(engine::Fields& fields) {
  fields.Required("items", _items);
  fields.Required("back", back);
  fields.Required("decide", decide);
  fields.Required("windowName", windowName);
  fields.Required("menuDiscription", menuDiscription);
}

// LockText() uses its search result untested, so an entry without that child has to be caught
// here.
engine::Result<> MenuWindowParam::Validate() const {
  if (!_items) return {};
  for (engine::Node* item : _items->Children()) {
    if (!item->Get<engine::Button>() || !item->Search(kLockText) || !item->Search("Notice")) {
      return engine::Error{engine::Format("the entry {0} needs a Button, a LockText and a Notice", item->Name())};
    }
  }
  return {};
}

// Empty when no entry is active. With entries 0 and 1 hidden and 2 active, the result is 2.
std::optional<int> MenuWindowParam::FirstShownItem() const {
  for (int entry = 0; entry < ItemCount(); ++entry) {
    if (Item(entry).IsActive()) return entry;
  }
  return std::nullopt;
}

engine::Text& MenuWindowParam::LockText(int entry) const { return *Item(entry).Search(kLockText)->Get<engine::Text>(); }

}  // namespace game
