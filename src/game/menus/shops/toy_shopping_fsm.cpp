// The toy shop's machine.

#include "game/content/master/master.h"
#include "game/menus/shops/shopping.h"
#include "game/menus/shops/toy_shop_controller.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/owned_lists.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using ToyType = ToyShopController::ToyType;

constexpr ShopSettings kToyShop{TicketType::Pet, "ui_shop_toy", "UIShopToy", Event::UI_OnOutToyShopUI,
                                EventFlags::MenuInfoToyShop};

/// A feather toy's origin is in its handle; it turns about its middle.
constexpr engine::Vec3 FEATHER_ROT_OFFSET{0, 0, -0.135f};
constexpr engine::Vec3 OTHERS_ROT_OFFSET{0};

PreviewNames PreviewOf(const DiscParam& disc) { return {disc.GetModelName(), "toy_disc_camera", "toy_disc_position"}; }
PreviewNames PreviewOf(const FeatherParam& toy) { return {toy.GetModelName(), "toy_ria_camera", "toy_ria_position"}; }

PreviewNames PreviewOf(const ThrowToyParam& toy) {
  if (toy.type == ThrowToyType::Ball) return {toy.GetModelName(), "toy_ball_camera", "toy_ball_position"};
  return {toy.GetModelName(), "toy_bone_camera", "toy_bone_position"};
}

/// Every id means a toy of the kind that the screen shows.
class ToyShoppingFSM final : public ShoppingBaseFSM<ToySaveData, ToyShopController> {
 public:
  explicit ToyShoppingFSM(engine::Action onFinished) : ShoppingBaseFSM(kToyShop, std::move(onFinished)) {}

 private:
  /// Gives `use` the toy's master record, or null.
  auto WithRecord(int id, auto use) const {
    if (_selectType == ToyType::Disc) return use(Master::Disc::GetParam(id));
    if (_selectType == ToyType::Feather) return use(Master::Feather::GetParam(id));
    return use(Master::ThrowToy::GetParam(id));
  }

  void OnStartedController() override { Controller().OnChangedParent = Bind(&ToyShoppingFSM::OnChangedParent); }

  void OnChangedParent(int index) {
    _selectType = static_cast<ToyType>(index);
    Display().SetRotOffset(_selectType == ToyType::Feather ? FEATHER_ROT_OFFSET : OTHERS_ROT_OFFSET);
  }

  /// What the player owns of the kind of toy that the screen shows.
  OwnedList<ToySaveData> Owned() const {
    if (_selectType == ToyType::Disc) return OwnedListOf<Master::Disc>();
    if (_selectType == ToyType::Feather) return OwnedListOf<Master::Feather>();
    return OwnedListOf<Master::ThrowToy>();
  }

  const std::vector<ToySaveData>& GetDataList() const override { return Owned().get(); }
  void SetData(ToySaveData data) override { Owned().set(data); }

  /// The first of its kind is a fresh toy; otherwise the one in use keeps its wear.
  void SetPurchasedData(ToySaveData data, int count) override {
    if (data.count == count) data.durable = WithRecord(data.id, [](const auto& toy) { return toy->durable; });
    SetData(data);
  }

  Price GetPaymentTypePrice(int id) const override {
    return WithRecord(id, [](const auto& toy) { return PriceOf(toy); });
  }

  std::optional<PreviewNames> GetResouceNames(int id) const override {
    return WithRecord(id, [](const auto& toy) { return toy ? std::optional(PreviewOf(*toy)) : std::nullopt; });
  }

  void SendPurchaseEvent(int id, int count) const override {
    AnalyticsUtility::EventToyShopBuy(static_cast<ShopToyType>(_selectType), id, count);
  }

  void OnPurchased() override { UserData::AddAchievementCount(AchievementType::BuyToy, 1); }

  ToyType _selectType = ToyType::Throw;
};

}  // namespace

std::unique_ptr<FSMBase> ToyShopping::CreateFSM() { return std::make_unique<ToyShoppingFSM>(OnFinished); }

}  // namespace game
