#pragma once

#include "game/content/pet_kinds.h"
#include "game/save/stream/data_stream.h"

namespace game {

/// A fur colour that the player has obtained.
struct AnimalColorSaveData {
  AnimalColorSaveData() = default;
  AnimalColorSaveData(Animal animal, int typeInAnimal, int colorIndex)
      : _animal(animal), _type_in_animal(typeInAnimal), _color_index(colorIndex), _is_new(true) {}

  Animal _animal = Animal::Dog;
  int _type_in_animal = 0;
  int _color_index = 0;  ///< A position in the breed's colour setting.
  bool _is_new = false;  ///< The kennel has not shown it yet.

  bool IsNew() const { return _is_new; }
  void SetNewDisable() { _is_new = false; }

  bool IsSameColor(const AnimalColorSaveData& other) const {
    return _animal == other._animal && _type_in_animal == other._type_in_animal && _color_index == other._color_index;
  }

  static constexpr std::size_t kImageSize = 16;
  static void Layout(auto& self, auto& io) {
    io(self._animal, self._type_in_animal, self._color_index, self._is_new, Padding{3});
  }
};

}  // namespace game
