// The furniture shop: its screen and its machine.

#include "engine/core/format.h"
#include "game/content/master/master.h"
#include "game/menus/shops/shop_screen.h"
#include "game/menus/shops/shopping.h"
#include "game/menus/windows/item_tabs.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/owned_lists.h"

namespace game {
namespace {

// The ticket type, bundle, screen, closing event and menu flag of this shop, kept together so that
// screen and machine use the same closing event.
constexpr ShopSettings kInteriorShop{TicketType::House, "ui_shop_interior", "UIShopInterior",
                                     Event::UI_OnOutInteriorShopUI, EventFlags::MenuInfoInteriorShop};

class InteriorShopController final : public MenuCommon<InteriorShopIconParam, ShopScreen> {
  static constexpr auto& TAB_TEXT_ID_LIST = InteriorTabs::kTextIds;

  // Makes an icon for each saved entry that has a master row and is buyable. The type and target
  // animal go onto the icon, since the tab filter is given nothing else to judge by.
  void Start() override {
    for (const InteriorSaveData& owned : OwnedListOf<Master::Interior>().get()) {
      const auto furniture = Master::Interior::GetParam(owned.id);
      if (!furniture || !owned.IsBuyable()) continue;
      InteriorShopIconParam& icon = AddIcon();
      Describe(icon, owned, *furniture, furniture->GetIconName());
      icon.type = furniture->type;
      icon.targetAnimal = furniture->targetAnimal;
    }
    Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
    Open();
  }

  bool TabFilterFunc(const InteriorShopIconParam& icon, int tab) const override {
    // The tab alone decides here, from the type and the animal together; the chosen top button
    // plays no part.
    return InteriorTabs::Lists(icon.type, icon.targetAnimal, tab);
  }

  int AmountMax() const override { return InteriorSaveData::kMaxCount; }
  Event CloseEvent() const override { return kInteriorShop.closeEvent; }
};

/// The variants of a design share their anchors: "bedDog_v" has those of "bed".
std::string_view StemOf(std::string_view design) {
  // This has to come first, because the ending "_v" would hide the animal's name from the next
  // test. "bedDog_v" becomes "bedDog" and then "bed", while plain "bed" passes both tests
  // unchanged.
  if (design.ends_with("_v")) design.remove_suffix(2);
  // The match is case-sensitive and takes off one name at most.
  if (design.ends_with("Dog") || design.ends_with("Cat")) design.remove_suffix(3);
  return design;
}

// Gives the shared shopping machine the furniture's saved list, price, purchase event and preview
// names. Reading and writing go through the same owned list.
class InteriorShoppingFSM final : public ShoppingBaseFSM<InteriorSaveData, InteriorShopController> {
 public:
  explicit InteriorShoppingFSM(engine::Action onFinished) : ShoppingBaseFSM(kInteriorShop, std::move(onFinished)) {}

 private:
  const std::vector<InteriorSaveData>& GetDataList() const override { return OwnedListOf<Master::Interior>().get(); }
  void SetData(InteriorSaveData data) override { OwnedListOf<Master::Interior>().set(data); }
  Price GetPaymentTypePrice(int id) const override { return PriceOf(Master::Interior::GetParam(id)); }
  void SendPurchaseEvent(int id, int count) const override { AnalyticsUtility::EventInteriorShopBuy(id, count); }

  std::optional<PreviewNames> GetResouceNames(int id) const override {
    const auto furniture = Master::Interior::GetParam(id);
    if (!furniture) return std::nullopt;
    // The stem is a view into the text of `design` and owns nothing; the formatted names are
    // strings of their own by the time this returns.
    const std::string_view stem = StemOf(furniture->design);
    // The model's name comes from the row itself, while the anchors use the stem: a design
    // "bedCat" gives "interior_bed_camera" and "interior_bed_position".
    return PreviewNames{furniture->GetModelName(), engine::Format("interior_{0}_camera", stem),
                        engine::Format("interior_{0}_position", stem)};
  }
};

}  // namespace

ENGINE_COMPONENT(InteriorShopController);

std::unique_ptr<FSMBase> InteriorShopping::CreateFSM() { return std::make_unique<InteriorShoppingFSM>(OnFinished); }

}  // namespace game
