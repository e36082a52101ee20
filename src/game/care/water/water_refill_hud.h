#pragma once

#include "game/care/meal/screen/eat_food_hud.h"

namespace game {

/// The screen while a pet drinks: its status card, and nothing to tap.
class WaterUIController final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void PetStatusFillIn(const AnimalDataAccessor& record);
  /// Fades the card out, and posts `UI_OnOutWaterUI`.
  void FinishMode() { StartRoutine(FinishModeRoutine()); }

 private:
  engine::Routine FinishModeRoutine();

  std::shared_ptr<engine::Template> _petinfoTemplate;
  engine::Ref<engine::Node> _petinfoHang;  ///< The card's parent.
  engine::Ref<engine::Node> _petinfo;
};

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
