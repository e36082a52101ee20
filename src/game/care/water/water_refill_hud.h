#pragma once

#include "game/care/meal/screen/eat_food_hud.h"
#include "game/care/water/water_ui_controller.h"

namespace game {

/// Shows the water screen. There is nothing to choose, so it reports the start at once.
class WaterRefillHUD final : public EatFoodHUD {
 public:
  void OpenUI(Listeners listeners) override;
  engine::Routine OnCloseUI() override;

  std::shared_ptr<AnimalDataAccessor> _accessor;  ///< The pet on the card.

 private:
  void GetInstanceController(engine::Node& window) override;
  engine::Routine UpdateSelectFood(Listeners listeners) override;

  engine::Ref<WaterUIController> _waterController;
};

}  // namespace game
