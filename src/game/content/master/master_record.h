#pragma once

#include <cstdint>
#include <string>

#include "game/content/localized_text.h"

namespace game {

/// What every master record has: its key, and the id of the row that holds its texts in all languages.
/// A record also names its `Text` row type and offers `SwitchTexts`, which copies one language out of such a row.
struct IMasterParam {
  int32_t id = 0;
  std::string textId;

  int32_t GetId() const { return id; }
  const std::string& GetTextId() const { return textId; }
  void Declare(engine::Fields& f);
};

/// What every text row has.
struct IMasterTextParam {
  std::string id;

  const std::string& GetTextId() const { return id; }
  void Declare(engine::Fields& f);
};

/// The text row of everything that a shop or a menu lists.
struct ItemTextParam : IMasterTextParam {
  LocalizedText name;
  LocalizedText description;

  void Declare(engine::Fields& f);
};

/// A record with a name and a description, both in the language of play.
struct NamedParam : IMasterParam {
  using Text = ItemTextParam;

  std::string name;
  std::string description;

  void SwitchTexts(const Text& row, TextData::Language language);
  const std::string& GetDescription() const { return description; }
};

}  // namespace game
