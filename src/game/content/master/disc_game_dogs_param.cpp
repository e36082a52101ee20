/*
 * Declares the stored fields of a disc rival and of its text row; the record's own `name` and
 * `owner` are not declared, because `SwitchTexts` fills them from that row.
 */
#include "game/content/master/disc_game_dogs_param.h"

#include "engine/core/fields.h"

namespace game {

void DiscGameDogsTextParam::Declare(engine::Fields& f) {
  IMasterTextParam::Declare(f);
  // Static, so the column names are made on the first call and reused afterwards.
  static const auto nameColumns = LocalizedText::ColumnsOf("name");
  name.DeclareColumns(f, nameColumns);
  static const auto ownerColumns = LocalizedText::ColumnsOf("owner");
  owner.DeclareColumns(f, ownerColumns);
}

void DiscGameDogsParam::Declare(engine::Fields& f) {
  IMasterParam::Declare(f);
  f("dogType", dogType);
  f("sex", sex);
  f("personal", personal);
  f("color", color);
  f("dress", dress);
  f("skirt", skirt);
  f("head", head);
  f("neck", neck);
  f("body", body);
  f("glass", glass);
}

}  // namespace game
