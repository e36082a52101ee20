/*
 * Runs the room's meal and water activities. Each loads a template asynchronously, builds a
 * container from it, hands over the animals with their data and starts it. When the container
 * reports its end, the room goes on to the food shop or back to the menu.
 */
#include "engine/scene/template.h"
#include "game/care/water/water_refill_container.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/home/room/room_fsm.h"
#include "game/progress/analytics/analytics_utility.h"

namespace game {

void RoomFSM::OpenTemplate(const std::string& bundle, const std::string& asset,
                           engine::Callback<void(const engine::Template&)> open) {
  // A null result goes to ReturnToMenu, so a failed load does not leave the room waiting in an
  // activity that has no screen.
  AssetBundleLoader::LoadAssetAsync<engine::Template>(
      bundle, asset, Bind([this, open](TemplatePtr loaded) { loaded ? open(*loaded) : ReturnToMenu(); }));
}

void RoomFSM::InitMeal() {
  OpenTemplate(EatFoodContainer::kBundle, EatFoodContainer::kAsset, Bind([this](const engine::Template& meal) {
                 StartFeeding(meal);
                 AnalyticsUtility::EventScreenVisitFood();
               }));
}

void RoomFSM::InitWater() {
  OpenTemplate(WaterRefillContainer::kBundle, WaterRefillContainer::kAsset, Bind([this](const engine::Template& water) {
                 StartFeeding(water);
                 AnalyticsUtility::EventScreenVisitWater();
               }));
}

void RoomFSM::StartFeeding(const engine::Template& activity) {
  StopAnimalCamera();
  const auto container = Instantiate(activity).Get<EatFoodContainer>();
  for (int i = 0; i < std::ssize(_animals); ++i) container->AddContainerAnimal(_animals[i], PetDataAt(i));
  container->StartContainer(Bind([this, container] {
    // IsGoShop has to be read before the container's node is destroyed.
    container->IsGoShop ? GoShopping(ShoppingType::Food) : ReturnToMenu();
    engine::Destroy(container->GetNode());
  }));
}

}  // namespace game
