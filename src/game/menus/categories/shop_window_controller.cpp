/*
 * Runs a food shop on top of the category window: it shows stock and balances, fills the payment
 * window and records a purchase. The chosen food is _idMemory[0], so SetPetMax must have made room
 * for at least one entry. Stock and new marks live both in _iconDataList and in the icons, and
 * each change is written to both.
 */
#include "game/menus/categories/shop_window_controller.h"

#include "engine/core/format.h"

namespace game {

ENGINE_COMPONENT(ShopWindowController);

void ShopWindowController::Declare(engine::Fields& fields) {
  SubMenuController::Declare(fields);
  fields.Required("moneyText", MoneyText);
  fields.Required("ticketTexts", _ticketTexts);
  fields.Required("dispAmount", _dispAmount);
  fields.Required("paymentTemplate", _paymentTemplate);
  fields.Required("paymentButton", _paymentButtonAnim);
}

engine::Ref<IconManage> ShopWindowController::IconUnderCursor() const {
  // Categories without filled slots and a negative slot both count as no icon, which keeps IconAt
  // within its lists.
  const bool isFilled =
      _categorySelect < std::ssize(_iconCount) && _buttonSelect >= 0 && _buttonSelect < _iconCount[_categorySelect];
  return isFilled ? &IconAt(_categorySelect, _buttonSelect) : nullptr;
}

void ShopWindowController::ShopUpdata() {
  const auto icon = IconUnderCursor();
  _dispAmount->SetText(engine::Format("x{0}", _windowNow && icon ? icon->Amount : 0));
  MoneyText->SetText(std::to_string(Money));
  for (int i = 0; i < std::ssize(_ticketTexts); ++i) _ticketTexts[i]->SetText(std::to_string(GetTicketCount(i)));
}

void ShopWindowController::CreatePayment() {
  engine::Node& window = Instantiate(*_paymentTemplate, &GetNode());
  // This is the place right after the item window, which CreateWindow puts at 1 in the FoodShop
  // mode.
  window.SetSiblingIndex(2);
  _payment = window.Get<Payment>();
  _paymentButtonAnim->SetTrigger("Highlighted");
}

void ShopWindowController::SetPayment() {
  // CreatePayment must have run, as _payment is set there. The amount starts again at 1 for each
  // food.
  Amount = _payment->BuyAmount = 1;
  for (const IconData& data : _iconDataList) {
    const auto food = data.As<FoodParam>();
    if (!food || food->id != _idMemory[0]) continue;
    _payment->Price = food->price;
    _payment->Description = food->description;
    _payment->PayType = food->payType;
    _payment->HaveAmount = data.Amount;
  }
}

void ShopWindowController::CompBuy() {
  // Stock grows only if the callback reports that the purchase went through.
  if (OnPurchase(_idMemory[0], Amount)) MemoryBought(Amount);
}

void ShopWindowController::MemoryBought(int amount) {
  for (IconData& data : _iconDataList) {
    if (data.ID == _idMemory[0]) data.Amount += amount;
  }
  for (const auto& icon : Icons()) {
    if (icon->IconId == _idMemory[0]) icon->Amount += amount;
  }
}

void ShopWindowController::HideNewMark() {
  const auto current = IconUnderCursor();
  if (!current || !current->New) return;
  for (IconData& data : _iconDataList) {
    if (data.ID == current->IconId) data.New = false;
  }
  for (const auto& icon : Icons()) {
    if (icon->IconId == current->IconId) icon->New = false;
  }
}

}  // namespace game
