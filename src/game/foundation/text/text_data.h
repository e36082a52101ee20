#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "game/foundation/text/text_param.h"

namespace game {

/// Every text that the player reads and that belongs to no master record, by id, in the current language.
class TextData {
 public:
  enum class Language { jp, en, han, fr, it, de, es, ko, pt, tr };

  /// Replaces the whole table.
  static void Init(Language language, const TextParamSO& table);

  /// That of the last `Init`.
  static Language CurrentLanguage();

  /// A missing or blank text is logged as an error; a missing one reads as empty.
  static std::string GetText(std::string_view id);

  /// The text with its placeholders filled.
  template <class... Args>
  static std::string Format(std::string_view id, const Args&... arguments) {
    return engine::Format(GetText(id), arguments...);
  }
};

}  // namespace game
