#pragma once

#include "game/content/master/master_record.h"
#include "game/content/pet_kinds.h"

namespace game {

struct DiscGameDogsTextParam : IMasterTextParam {
  LocalizedText name;
  LocalizedText owner;

  void Declare(engine::Fields& f);
};

/// A rival in the disc competition.
struct DiscGameDogsParam : IMasterParam {
  using Text = DiscGameDogsTextParam;

  std::string name;
  std::string owner;
  DogType dogType = DogType::Shiba;
  Sex sex = Sex::Male;
  int32_t personal = 0;  ///< Id in `Master::AnimalPersonality`.
  int32_t color = 0;     ///< Coat colour.

  // Garment ids; -1 leaves the slot bare.
  int32_t dress = -1;
  int32_t skirt = -1;
  int32_t head = -1;
  int32_t neck = -1;
  int32_t body = -1;
  int32_t glass = -1;

  void SwitchTexts(const Text& row, TextData::Language language) {
    name = row.name.In(language);
    owner = row.owner.In(language);
  }
  void Declare(engine::Fields& f);
};

}  // namespace game
