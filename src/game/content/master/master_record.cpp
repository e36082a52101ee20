/*
 * Declares the key fields shared by all records and text rows, and copies an item's name and
 * description out of its row in one language.
 */
#include "game/content/master/master_record.h"

#include "engine/core/fields.h"

namespace game {

void IMasterParam::Declare(engine::Fields& f) {
  f("id", id);
  f("textId", textId);
}

void IMasterTextParam::Declare(engine::Fields& f) { f("id", id); }

void ItemTextParam::Declare(engine::Fields& f) {
  IMasterTextParam::Declare(f);
  static const auto nameColumns = LocalizedText::ColumnsOf("name");
  name.DeclareColumns(f, nameColumns);
  static const auto descriptionColumns = LocalizedText::ColumnsOf("description");
  description.DeclareColumns(f, descriptionColumns);
}

// Overwrites both texts, so nothing of the previous language remains.
void NamedParam::SwitchTexts(const Text& row, TextData::Language language) {
  name = row.name.In(language);
  description = row.description.In(language);
}

}  // namespace game
