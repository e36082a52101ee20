/*
 * Declares the columns of a text row, of which only the id is required, and keeps ids unique as
 * rows are added to the table.
 */
#include "game/foundation/text/text_param.h"

namespace game {

ENGINE_DATA_ASSET(TextParamSO);

void TextParam::Declare(engine::Fields& fields) {
  fields.Required("id", id);
  fields("jp", jp);
  fields("en", en);
  fields("han", han);
  fields("kan", kan);
  fields("fr", fr);
  fields("it", it);
  fields("de", de);
  fields("es", es);
  fields("ko", ko);
  fields("pt", pt);
  fields("tr", tr);
}

void TextParamSO::AddParam(TextParam record) {
  const auto earlier = std::ranges::find(_param, record.id, &TextParam::id);
  if (earlier == _param.end()) return ParamSO::AddParam(std::move(record));
  // Logged before the move below, which would leave record without its text. The position counts
  // from 0.
  engine::LogInfo("Overwrite [{0}] Line {1}: \n{2}\n->\n{3}", record.id, earlier - _param.begin(), earlier->jp,
                  record.jp);
  *earlier = std::move(record);
}

}  // namespace game
