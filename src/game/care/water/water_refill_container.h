#pragma once

#include "game/care/meal/eat_food_container.h"

namespace game {

/// Lets the thirsty pets drink from one bowl. The player chooses nothing, and it costs nothing.
class WaterRefillContainer final : public EatFoodContainer {
 public:
  static constexpr const char* kBundle = "water_refill_container";
  static constexpr const char* kAsset = "WaterRefillContainer";

  engine::Result<> Validate() const override;

 private:
  engine::Routine OnStartContainer() override;
  engine::Routine OnAddContainerAnimal(EatFoodAnimalData pet) override;
  engine::Routine OnFullAnimalPut(engine::Ref<engine::Node> animal, int index) override;
  void SetReadyContainers() override;
  engine::Routine IsEmptyAnimals(engine::Action finishNotify) override;
};

}  // namespace game
