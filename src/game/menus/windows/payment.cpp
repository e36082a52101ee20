/*
 * Keeps the terms of one purchase and redraws the window whenever the amount changes. `SetPayment`
 * stores price, limits and balance, then goes through `AddAmount`, as the up and down buttons do;
 * that settles the amount, compares the total with the balance and calls `ShowFigures`. The item's
 * name and picture are set apart from this, by `ShowItem`.
 */
#include "game/menus/windows/payment.h"

#include "engine/core/format.h"
#include "engine/ui/sprite.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/windows/button_wiring.h"

namespace game {
namespace {

constexpr engine::Color kShortColor{1, 0, 0, 1};

}  // namespace

ENGINE_COMPONENT(Payment);

void Payment::Declare(engine::Fields& fields) {
  fields.Required("windowName", _windowName);
  fields.Required("textName", _textName);
  fields.Required("textDescription", _textDescription);
  fields.Required("textHave", _textHave);
  fields.Required("textAmount", _textAmount);
  fields.Required("textPrice", _textPrice);
  fields.Required("buyButtonText", _buyButtonText);
  fields.Required("dispImage", DispImage);
  fields.Required("moneyIcon", _moneyIcon);
  fields.Required("iconSprite", _iconSprite);
  fields.Required("backButton", _backButton);
  fields.Required("decideButton", _decideButton);
  fields.Required("numberUpButton", _numberUpButton);
  fields.Required("numberDownButton", _numberDownButton);
}

void Payment::Start() {
  ShowFigures();
  _windowName->SetTextId(PAYMENT_WINDOWNAME);
  ReplaceClick(_numberUpButton, Bind([this] { AddAmount(1); }));
  ReplaceClick(_numberDownButton, Bind([this] { AddAmount(-1); }));
}

void Payment::SetupControlButton(engine::Action decideAction, engine::Action backAction) {
  ReplaceClick(_decideButton, std::move(decideAction));
  ReplaceClick(_backButton, std::move(backAction));
}

void Payment::ShowItem(const IconParam& item) {
  // An item with neither a sprite nor a picture name also comes here, and clears the image.
  if (item.sprite || item.picture.name.empty()) {
    _picture.Forget(*DispImage);
    DispImage->sprite = item.sprite;
  } else {
    _picture.Show(*this, DispImage, item.picture);
  }
  _textName->SetText(item.name);
}

void Payment::SetPayment(int price, std::string description, PaymantType payType, TicketType ticketType, int minAmount,
                         int maxAmount, int haveAmount, int haveMoney) {
  Price = price;
  Description = std::move(description);
  PayType = payType;
  AmountMin = minAmount;
  AmountMax = maxAmount;
  HaveAmount = haveAmount;
  HaveMoney = haveMoney;
  BuyAmount = 1;

  // With at most 99, 98 owned and a minimum of 1, only one amount is possible, so both buttons are
  // greyed.
  const bool hasChoice = maxAmount - haveAmount != minAmount;
  _numberUpButton->SetInteractable(hasChoice);
  _numberDownButton->SetInteractable(hasChoice);
  // A step of 0 updates the balance check and the figures without a sound.
  AddAmount(0);
  // Index 0 holds the points' sprite, so ticket types are shifted by one.
  _moneyIcon->sprite = _iconSprite[payType == PaymantType::Ticket ? static_cast<int>(ticketType) + 1 : 0];
}

// With 95 owned of 99 there is room for 4: a step up from 4 gives 5 and wraps to the minimum, and
// a step down from a minimum of 1 gives 0 and wraps to 4.
void Payment::AddAmount(int step) {
  const int room = AmountMax - HaveAmount;
  BuyAmount += step;
  if (room != 0 && BuyAmount > room) {
    BuyAmount = AmountMin;
  } else if (room != 0 && BuyAmount < AmountMin) {
    BuyAmount = room;
  }
  // Must precede `ShowFigures`, which takes the colour, button and label from it. A balance equal
  // to the total is enough.
  _priceOver = HaveMoney < Total();
  ShowFigures();
  if (step != 0) Audio::PlaySE(step > 0 ? Audio::SystemSE().inclementShopCount : Audio::SystemSE().declementShopCount);
}

void Payment::ShowFigures() {
  _textDescription->SetText(Description);
  _textHave->SetText(std::to_string(HaveAmount));
  _textAmount->SetText(engine::Format("x{0}", BuyAmount));
  _textPrice->SetText(std::to_string(Total()));
  _textPrice->color = _priceOver ? kShortColor : _colorPrice;
  // A short balance greys the decide button, and its label says what is short.
  _decideButton->SetInteractable(!_priceOver);
  _buyButtonText->SetTextId(!_priceOver                      ? "Buy_Button"
                            : PayType == PaymantType::Ticket ? "Payment_TicketsShort"
                                                             : "Payment_PointsShort");
}

}  // namespace game
