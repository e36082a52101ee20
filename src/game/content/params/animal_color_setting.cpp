/*
 * Reads a breed's coats and enters the loaded asset in the shared table.
 */
#include "game/content/params/animal_color_setting.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(AnimalColorSetting);

void AnimalColorList::Declare(engine::Fields& f) {
  f("_name", _name);
  f.Required("colors", colors);
}

void AnimalColorSetting::Declare(engine::Fields& f) {
  f("_animal", _animal);
  f("_animalType", _animalType);
  f.Required("_colorList", _colorList);
}

void AnimalColorSetting::OnLoaded() {
  // The cats follow the dogs, so cat type 1 lands at `DogType::Count` + 1. An index outside the
  // table is not entered.
  const int64_t index = static_cast<int64_t>(_animal) * static_cast<int32_t>(DogType::Count) + _animalType;
  if (index >= 0 && index < COUNT) _table[index] = shared_from_this();
}

}  // namespace game
