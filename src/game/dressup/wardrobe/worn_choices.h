#pragma once

#include <array>

#include "game/dressup/catalog/cloth_rack.h"

namespace game {

/// What each pet of a room wears as far as a menu knows: an id for every shelf, or -1.
class WornChoices {
 public:
  static constexpr int kMaxPets = 3;
  static constexpr int kNothing = -1;

  WornChoices() {
    for (auto& ids : _ids) ids.fill(kNothing);
  }

  int& Of(int pet, ClothPart part) { return _ids[pet][static_cast<int>(part)]; }

  /// Notes that the pet takes the item from the rack, or hangs it back.
  void Change(int pet, ClothPart part, ClothRack& rack, int id, bool selected) {
    Of(pet, part) = selected ? id : kNothing;
    if (ClothIconParam* item = rack.FindItem(id)) {
      item->count += selected ? -1 : 1;
      item->selected = selected;
    }
  }

 private:
  std::array<std::array<int, kClothParts>, kMaxPets> _ids;
};

}  // namespace game
