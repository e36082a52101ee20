#pragma once

#include "game/care/meal/screen/meal_menu.h"

namespace game {

/// The food window of a meal. Choosing a food starts the meal at once; with none in stock it offers the shop.
class MealController final : public MealMenu {
 private:
  void Start() override;
  void OnMove(int index);
  void OnDecide();
  void OnBack();
  void OnGoShopAnswer(bool yes);
  void Close();

  engine::Action _backKey;
};

}  // namespace game
