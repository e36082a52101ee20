#pragma once

#include "game/content/pet_kinds.h"

namespace game {

/// Who a candidate of the kennel is, before it has a name or a record.
struct AnimalParam {
  int uid = 0;  ///< Counts the candidates of one visit.
  Animal animal = Animal::Dog;
  int typeInAnimal = 0;
  int colorCategory = -1;  ///< A position in the breed's colour setting; -1 for none.
  int color = -1;          ///< The shade within it, as a pet's record stores it; -1 for none.
  Sex sex{};
  AnimalCharacter character{};
  AnimalCharacterDetail characterDetail{};
  int personal = 0;  ///< An id of `Master::AnimalPersonality`.
  int voiceIndex = 0;
  bool isRandomSex = false;
  bool isRandomColor = false;
};

}  // namespace game
