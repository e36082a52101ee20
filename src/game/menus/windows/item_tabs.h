#pragma once

#include <array>

#include "game/content/master/item_params.h"

// The tabs of the item windows that show the same goods, in the shops and where the player uses them. Each list of text
// ids is the tabs' titles, in their order.

namespace game {

/// The tabs of the food shop and of the meal: everything, then each ingredient in the order of `FoodMaterialType`.
struct FoodTabs {
  static constexpr const char* kTextIds[] = {"Meal_Category00", "Meal_Category01", "Meal_Category02", "Meal_Category03",
                                             "Meal_Category04"};

  static bool Lists(FoodMaterialType material, int tab) { return tab == 0 || static_cast<int>(material) == tab - 1; }
};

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
