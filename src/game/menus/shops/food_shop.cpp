// The food shop: its screen and its machine.

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/content/master/master.h"
#include "game/menus/shops/shop_screen.h"
#include "game/menus/shops/shopping.h"
#include "game/menus/windows/item_tabs.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/owned_lists.h"

namespace game {
namespace {

// Shared by both classes below: the machine is built from the whole, and the screen takes its
// closing event from it, so the two agree on that event.
constexpr ShopSettings kFoodShop{TicketType::Pet, "ui_shop_food", "UIShopFood", Event::UI_OnOutFoodShopUI,
                                 EventFlags::MenuInfoFoodShop};

/// Its top buttons stand for the animals, and its tabs for the ingredients.
class FoodShopController final : public MenuCommon<FoodShopIconParam, ShopScreen> {
  static constexpr auto& TAB_TEXT_ID_LIST = FoodTabs::kTextIds;

  // Builds the icons from the saved list, then sets up the tabs and opens the screen. Material and
  // target animal are copied to each icon because TabFilterFunc works from the icon alone.
  void Start() override {
    for (const FoodSaveData& owned : OwnedListOf<Master::Food>().get()) {
      const auto food = Master::Food::GetParam(owned.id);
      // An entry whose id has no master row, or that is not buyable, gets no icon.
      if (!food || !owned.IsBuyable()) continue;
      FoodShopIconParam& icon = AddIcon();
      Describe(icon, owned, *food, food->GetIconSpriteName());
      icon.material = food->materialType;
      icon.target = food->targetAnimal;
    }
    Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
    Open();
  }

  bool TabFilterFunc(const FoodShopIconParam& icon, int tab) const override {
    // The index of the chosen top button is cast straight to Animal, so the buttons must stand in
    // the order of that enum. An icon for another animal is hidden whatever the tab.
    if (icon.target != static_cast<Animal>(_mainMenuIndex)) return false;
    return FoodTabs::Lists(icon.material, tab);
  }

  int AmountMax() const override { return FoodSaveData::kMaxCount; }
  Event CloseEvent() const override { return kFoodShop.closeEvent; }
};

// Gives the shared shopping machine what is particular to food: the saved list, the price, the
// purchase event and the preview's names.
class FoodShoppingFSM final : public ShoppingBaseFSM<FoodSaveData, FoodShopController> {
 public:
  explicit FoodShoppingFSM(engine::Action onFinished) : ShoppingBaseFSM(kFoodShop, std::move(onFinished)) {}

 private:
  const std::vector<FoodSaveData>& GetDataList() const override { return OwnedListOf<Master::Food>().get(); }
  void SetData(FoodSaveData data) override { OwnedListOf<Master::Food>().set(data); }
  Price GetPaymentTypePrice(int id) const override { return PriceOf(Master::Food::GetParam(id)); }
  void SendPurchaseEvent(int id, int count) const override { AnalyticsUtility::EventFoodShopBuy(id, count); }

  std::optional<PreviewNames> GetResouceNames(int id) const override {
    const auto food = Master::Food::GetParam(id);
    if (!food) return std::nullopt;
    // The model is the food's own, but the anchors are shared by foods with the same dryWet value:
    // one named `Dry` would lead to "food_dry_camera" and "food_dry_position".
    const std::string kind = engine::ToLower(engine::EnumName(food->dryWet));
    return PreviewNames{food->GetAssetName(), engine::Format("food_{0}_camera", kind),
                        engine::Format("food_{0}_position", kind)};
  }
};

}  // namespace

ENGINE_COMPONENT(FoodShopController);

// The machine's class is local to the unnamed namespace, so other code gets one through this
// function.
std::unique_ptr<FSMBase> FoodShopping::CreateFSM() { return std::make_unique<FoodShoppingFSM>(OnFinished); }

}  // namespace game
