/*
 * Ties the two button components to their scene parts by field name, and captions a room's button.
 */
#include "game/home/kennel/windows/selector_buttons.h"

#include "engine/core/fields.h"
#include "game/foundation/text/text_data.h"

namespace game {

ENGINE_COMPONENT(FriendsSelectIcon);
ENGINE_COMPONENT(UIKennelRoomSelectorButton);

void FriendsSelectIcon::Declare(engine::Fields& fields) {
  fields.Required("picture", picture);
  fields.Required("newMark", newMark);
  fields.Required("shopIcon", shopIcon);
}

void UIKennelRoomSelectorButton::Declare(engine::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("image", _image);
  fields.Required("text", _text);
  fields.Required("cursor", _cursor);
}

void UIKennelRoomSelectorButton::Init(int sortNumber) {
  // A number outside the table, such as -1 or 3, gets an empty caption instead of an index past
  // the array's ends.
  const bool hasName = sortNumber >= 0 && sortNumber < std::ssize(ROOM_NAME_IDS);
  _text->SetText(hasName ? TextData::GetText(ROOM_NAME_IDS[sortNumber]) : "");
}

}  // namespace game
