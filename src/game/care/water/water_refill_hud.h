#pragma once

#include "game/care/meal/screen/eat_food_hud.h"
#include "game/care/water/water_ui_controller.h"

namespace game {

/// Shows the water screen. There is nothing to choose, so it reports the start at once.
class WaterRefillHUD final : public EatFoodHUD {
 public:
  void OpenUI(Listeners listeners) override;
  engine::Routine OnCloseUI() override;

  /// The pet on the card.
  void SetAccessor(std::shared_ptr<AnimalDataAccessor> pet) { _accessor = std::move(pet); }

 private:
  std::shared_ptr<AnimalDataAccessor> _accessor;
  void GetInstanceController(engine::Node& window) override;
  engine::Routine UpdateSelectFood(Listeners listeners) override;

  engine::Ref<WaterUIController> _waterController;
};

}  // namespace game
