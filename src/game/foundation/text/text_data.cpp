/*
 * Holds the id-to-text table for one language at a time. Init fills it from the matching column of
 * the text table and then gives the engine's text elements a lookup into it, while game code reads
 * it through GetText. Both return copies, so a later Init does not disturb texts already handed
 * out.
 */
#include "game/foundation/text/text_data.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"

namespace game {
namespace {

/// In the order of `TextData::Language`.
constexpr std::string TextParam::*kColumns[] = {&TextParam::jp, &TextParam::en, &TextParam::han, &TextParam::fr,
                                                &TextParam::it, &TextParam::de, &TextParam::es,  &TextParam::ko,
                                                &TextParam::pt, &TextParam::tr};

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>> textMap;
TextData::Language currentLanguage = TextData::Language::en;

// Unlike GetText, a miss here is not logged but returned as no value.
std::optional<std::string> Translate(std::string_view id) {
  const auto found = textMap.find(id);
  return found == textMap.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void TextData::Init(Language language, const TextParamSO& table) {
  currentLanguage = language;
  textMap.clear();
  for (const TextParam& row : table.Params()) {
    // The language's number picks the column: it is 4 and reads TextParam::it. For a repeated id
    // emplace keeps the first row.
    const bool isNew = textMap.emplace(row.id, row.*kColumns[static_cast<int>(language)]).second;
    if (!isNew) engine::LogWarning("Duplicate TextID : {0}", row.id);
  }
  engine::Text::SetTranslator(Translate);
}

TextData::Language TextData::CurrentLanguage() { return currentLanguage; }

std::string TextData::GetText(std::string_view id) {
  const auto found = textMap.find(id);
  if (found == textMap.end()) {
    engine::LogError("テキストが見つかりませんでした。id : {0}", id);
    return {};
  }
  if (engine::Trim(found->second).empty()) engine::LogError("指定IDのテキストが空白でした。id : {0}", id);
  return found->second;
}

}  // namespace game
