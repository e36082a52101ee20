#pragma once

#include "game/care/meal/eat_food_animal.h"

namespace game {

/// A pet at the water bowl: it drinks until its thirst is gone, and then walks away.
class WaterRefillAnimal final : public EatFoodAnimal {
 public:
  bool IsEatResult() const override { return false; }
  std::string GetResultText() const override { return {}; }
  void GiveReward() override;
  void FinishEatFood() override;

  /// Lowers the thirst by `amount`. True once it is gone.
  bool IncreaseAnimalStomach(float amount);

 private:
  engine::Routine WaitReadyFoodContainer() override;
  engine::Routine WaterRefill(float actionTime);
  /// Ends when the pet is lapping.
  engine::Routine LowerHead();
};

}  // namespace game
