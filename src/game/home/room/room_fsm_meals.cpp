/*
 * Opens the meal and water screens and feeds the animals through them. Both screens arrive as an
 * EatFoodContainer, so StartFeeding serves either: it stops the animal camera, adds the animals
 * and starts the container, whose end leads to the food shop or the menu.
 */
#include "game/care/water/water_refill_container.h"
#include "game/home/room/room_fsm.h"
#include "game/progress/analytics/analytics_utility.h"

namespace game {

void RoomFSM::InitMeal() {
  OpenScreen<EatFoodContainer>(EatFoodContainer::kBundle, EatFoodContainer::kAsset,
                               Bind([this](EatFoodContainer& meal) {
                                 StartFeeding(meal);
                                 AnalyticsUtility::EventScreenVisitFood();
                               }));
}

void RoomFSM::InitWater() {
  OpenScreen<EatFoodContainer>(WaterRefillContainer::kBundle, WaterRefillContainer::kAsset,
                               Bind([this](EatFoodContainer& water) {
                                 StartFeeding(water);
                                 AnalyticsUtility::EventScreenVisitWater();
                               }));
}

void RoomFSM::StartFeeding(EatFoodContainer& activity) {
  StopAnimalCamera();
  // The callback outlives this call, so it captures this Ref by value and not the reference
  // parameter.
  const engine::Ref<EatFoodContainer> container = activity;
  for (int i = 0; i < std::ssize(_animals); ++i) container->AddContainerAnimal(_animals[i], PetDataAt(i));
  container->StartContainer(Bind([this, container] {
    // The flag is read first, as the next line destroys the container's node.
    container->IsGoShop ? GoShopping(ShoppingType::Food) : ReturnToMenu();
    engine::Destroy(container->GetNode());
  }));
}

}  // namespace game
