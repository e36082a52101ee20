#pragma once

#include "game/menus/categories/icon_data.h"
#include "game/menus/categories/sub_menu_controller.h"
#include "game/menus/shops/shop_controller.h"
#include "game/menus/windows/payment.h"

namespace game {

/// A food shop in a category window, for a screen that places one. The room's own food shop is a `ShopScreen`.
class ShopWindowController : public SubMenuController, public Purse {
 public:
  void Declare(engine::Fields& fields) override;

  /// Shows the stock of the icon under the cursor, and the balances.
  void ShopUpdata();
  void CreatePayment();
  /// Fills the payment window with the chosen food.
  void SetPayment();
  void CompBuy();
  void MemoryBought(int amount);
  /// Of the item under the cursor, in every category that lists it.
  void HideNewMark();

  engine::Callback<bool(int id, int amount)> OnPurchase;
  int Amount = 0;  ///< To buy.
  std::vector<IconData> _iconDataList;

 private:
  engine::Ref<IconManage> IconUnderCursor() const;

  engine::Ref<engine::Text> MoneyText, _dispAmount;
  std::array<engine::Ref<engine::Text>, static_cast<int>(TicketType::Count)> _ticketTexts;
  std::shared_ptr<engine::Template> _paymentTemplate;
  engine::Ref<engine::Animator> _paymentButtonAnim;
  engine::Ref<Payment> _payment;
};

}  // namespace game
