#pragma once

#include <array>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/menus/windows/icon_params.h"
#include "game/save/records/ticket_type.h"

namespace game {

/// The shops' window for choosing how many to buy, "ui_menu_window:Payment". It buys nothing: its buttons call the
/// shop's screen, which reads `BuyAmount` and `PriceOver`.
class Payment final : public engine::Component {
 public:
  static constexpr char PAYMENT_WINDOWNAME[] = "Payment_WindowName";

  void Declare(engine::Fields& fields) override;

  void SetupControlButton(engine::Action decideAction, engine::Action backAction);
  /// The item's picture and name; a linked picture follows once it has loaded.
  void ShowItem(const IconParam& item);
  /// Starts again at an amount of 1. `maxAmount` is the most that the player may own.
  void SetPayment(int price, std::string description, PaymantType payType, TicketType ticketType, int minAmount,
                  int maxAmount, int haveAmount, int haveMoney);
  /// Wraps around at both ends of the range.
  void AddAmount(int step);

  /// The balance is short of the total.
  bool PriceOver() const { return _priceOver; }
  /// The decide button buys something.
  bool CanBuy() const { return !_priceOver && BuyAmount > 0; }

  int BuyAmount = 0;
  int HaveAmount = 0;
  int HaveMoney = 0;  ///< In the item's own currency.
  int AmountMax = 99;
  int AmountMin = 1;
  int Price = 0;  ///< Of one.
  std::string Description;
  PaymantType PayType = PaymantType::Point;

 private:
  void OnCreate() override { _colorPrice = _textPrice->color; }
  void Start() override;

  std::int64_t Total() const { return std::int64_t{Price} * BuyAmount; }
  void ShowFigures();

  engine::Ref<engine::Text> _windowName, _textName, _textDescription, _textHave, _textAmount, _textPrice,
      _buyButtonText;
  engine::Ref<engine::SpriteImage> DispImage, _moneyIcon;
  LinkedPicture _picture;                                      ///< Of an item whose picture is linked.
  std::array<std::shared_ptr<engine::Sprite>, 4> _iconSprite;  ///< Points, then the tickets by `TicketType`.
  engine::Ref<engine::Button> _backButton, _decideButton, _numberUpButton, _numberDownButton;
  engine::Color _colorPrice;
  bool _priceOver = false;
};

}  // namespace game
