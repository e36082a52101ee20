/*
 * Fills one tile with its picture, price and marks; it keeps no state of its own, so the owner
 * passes the full set of marks on each redraw.
 */
#include "game/home/decor/change_theme_icon.h"

namespace game {

ENGINE_COMPONENT(ChangeThemeIcon);

void ChangeThemeIcon::Declare(engine::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("icon", _icon);
  fields.Required("new", _new);
  fields.Required("check", _check);
  fields.Required("lock", _lock);
  fields.Required("cursor", _cursor);
  fields.Required("tag", _tag);
}

void ChangeThemeIcon::UpdateParam(const RoomItemParam& item, std::shared_ptr<engine::Sprite> picture, Marks marks) {
  _icon->sprite = std::move(picture);
  _tag.Show(item);
  // The selected mark wins over the new mark and the lock, so these three never show together.
  _new->SetActive(marks.buyable && marks.isNew && !marks.selected);
  _check->SetActive(marks.selected);
  _lock->SetActive(!marks.buyable && !marks.selected);
  _cursor->SetActive(marks.underCursor);
}

}  // namespace game
