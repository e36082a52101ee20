#pragma once

#include "game/content/master/master_record.h"

namespace game {

struct AnimalPersonalityTextParam : IMasterTextParam {
  LocalizedText text;

  void Declare(engine::Fields& f);
};

/// Factors on a pet's mood changes, on the decay of its needs and on its rewards.
struct AnimalPersonalityParam : IMasterParam {
  using Text = AnimalPersonalityTextParam;

  float mood = 1;
  float full = 1;
  float thirsty = 1;
  float clean = 1;
  float exp = 1;
  float point = 1;
  float ticket = 1;
  float treasure = 0;  ///< Percentage points added to the chance of a find on a walk.
  std::string text;

  void SwitchTexts(const Text& row, TextData::Language language) { text = row.text.In(language); }
  void Declare(engine::Fields& f);
};

}  // namespace game
