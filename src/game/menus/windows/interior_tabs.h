#pragma once

#include <array>

#include "game/content/master/item_params.h"

namespace game {

/// The tabs of the furniture shop and of the furniture placement: everything, then rest, exercise and toys. Neither
/// lists furniture for cats.
struct InteriorTabs {
  static constexpr const char* kTextIds[] = {"Interior_Category00", "Interior_Category02", "Interior_Category01",
                                             "Interior_Category03"};

  static bool Lists(InteriorType type, Animal targetAnimal, int tab) {
    constexpr std::array kTypes = {InteriorType::Rest, InteriorType::Exercise, InteriorType::Toys};
    if (targetAnimal == Animal::Cat) return false;
    return tab == 0 || (tab <= std::ssize(kTypes) && type == kTypes[tab - 1]);
  }
};

}  // namespace game
