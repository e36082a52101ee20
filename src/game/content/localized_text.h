#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/foundation/text/text_data.h"

namespace engine {
class Fields;
}

namespace game {

/// One text in every language: the columns `name_jp` to `name_tr`, say, of a table row.
class LocalizedText {
 public:
  /// The column suffixes, in column order. No language selects "kan".
  static constexpr std::array<std::string_view, 11> kCodes = {"jp", "en", "han", "kan", "fr", "it",
                                                              "de", "es", "ko",  "pt",  "tr"};
  using Columns = std::array<std::string, kCodes.size()>;

  static Columns ColumnsOf(std::string_view name);
  /// `columns` must outlive the fields.
  void DeclareColumns(engine::Fields& f, const Columns& columns);

  /// An empty cell stays empty: there is no fall-back to another language.
  const std::string& In(TextData::Language language) const;

 private:
  std::array<std::string, kCodes.size()> _cells;
};

}  // namespace game
