/*
 * Runs a visit to one of the shops. GoShopping stores the choice and changes state, InitShopping
 * creates the owning node and fetches bundles where needed, and OpenShop adds the shop to that
 * node. Closing the shop destroys the node, returns to the menu and restarts the room's music.
 */
#include "game/dressup/shop/dress_shopping.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/shops/shopping.h"
#include "game/progress/analytics/analytics_utility.h"

namespace game {

void RoomFSM::GoShopping(ShoppingType shop) {
  // The choice has to be in place before the state starts, because InitShopping reads it.
  Choose(shop);
  SetNextState(States::Shopping);
}

void RoomFSM::InitShopping() {
  // Made before any download, since OpenShop adds its component to this node as soon as the
  // bundles are ready.
  _shoppingObj = engine::Node::Create("Shopping");
  const auto openAfter = [this](AssetBundleDownloadTiming timing) {
    if (!Download(timing, Bind(&RoomFSM::OpenShop))) OnStorageErrorBeforeDownload();
  };
  switch (_selectShoppingType) {
    case ShoppingType::Food:
      // Food opens directly, without a download check.
      return OpenShop();
    case ShoppingType::Toy:
      return openAfter(AssetBundleDownloadTiming::ToyShop);
    case ShoppingType::Interior:
      return openAfter(AssetBundleDownloadTiming::InteriorShop);
    case ShoppingType::Dress:
      return openAfter(AssetBundleDownloadTiming::ClothesShop);
  }
}

void RoomFSM::OpenShop() {
  const engine::Action onFinished = Bind(&RoomFSM::OnFinishedShopping);
  // The choice is read a second time because this can run after a download; it must not change in
  // between.
  switch (_selectShoppingType) {
    case ShoppingType::Food:
      _shoppingObj->Add<FoodShopping>().OnFinished = onFinished;
      return AnalyticsUtility::EventScreenVisitShopFood();
    case ShoppingType::Toy:
      _shoppingObj->Add<ToyShopping>().OnFinished = onFinished;
      return AnalyticsUtility::EventScreenVisitShopToy();
    case ShoppingType::Interior:
      _shoppingObj->Add<InteriorShopping>().OnFinished = onFinished;
      return AnalyticsUtility::EventScreenVisitShopInterior();
    case ShoppingType::Dress:
      OpenClothesShop();
      return AnalyticsUtility::EventScreenVisitShopClothes();
  }
}

void RoomFSM::OpenClothesShop() {
  auto& shop = _shoppingObj->Add<DressShopping>();
  shop._animals = _animals;
  shop._animalIds = _animalIds;
  shop._accesoryIdsList = WornIds();
  shop.OnFinished = Bind(&RoomFSM::OnFinishedShopping);
  shop.OnLoadedResources = Bind([this] {
    StopAnimalCamera();
    IgnoreAlphaOff(-1);
  });
}

void RoomFSM::OnFinishedShopping() {
  engine::Destroy(_shoppingObj);
  ReturnToMenu();
  PlayRoomBGM(/*draw=*/false);
}

// The download check has already shown its popup, so the cleanup waits until that closes. No shop
// was opened, and the music is left alone.
void RoomFSM::OnStorageErrorBeforeDownload() {
  EventNotifier::AddOneListener(Event::UI_OnOutDialog, Bind([this](const EventArg&) {
                                  engine::Destroy(_shoppingObj);
                                  ReturnToMenu();
                                }));
}

}  // namespace game
