/*
 * Maps one text to a column per language code, "description" giving "description_jp" and so on,
 * and picks a cell by language.
 */
#include "game/content/localized_text.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"

namespace game {

LocalizedText::Columns LocalizedText::ColumnsOf(std::string_view name) {
  Columns columns;
  for (size_t i = 0; i < kCodes.size(); ++i) columns[i] = engine::Format("{0}_{1}", name, kCodes[i]);
  return columns;
}

void LocalizedText::DeclareColumns(engine::Fields& f, const Columns& columns) {
  for (size_t i = 0; i < kCodes.size(); ++i) f(columns[i], _cells[i]);
}

const std::string& LocalizedText::In(TextData::Language language) const {
  // A language whose enum name is missing from `kCodes` makes `at` throw.
  return _cells.at(std::ranges::find(kCodes, engine::EnumName(language)) - kCodes.begin());
}

}  // namespace game
