/*
 * Checks, charges and displays the price of a room item. Open fills the page from the item and the
 * current balance, then fades it in; the charge itself is left to whoever handles the pay button,
 * through CanPayFor and PayFor.
 */
#include "game/home/decor/decor_payment.h"

#include "engine/core/format.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/shops/spending.h"

namespace game {
namespace {

// Shared by the check, the charge and the displayed balance, so that all three refer to the same
// kind of ticket.
constexpr TicketType USE_TICKET = TicketType::House;
constexpr engine::Color kWarningPrice{1, 0, 0, 1};

}  // namespace

ENGINE_COMPONENT(DecorPayment);

bool CanPayFor(const RoomItemParam& item) { return CanSpend(item.payment, USE_TICKET, item.price); }

void PayFor(const RoomItemParam& item) { Spend(item.payment, USE_TICKET, item.price); }

void PriceTag::Declare(engine::Fields& fields) {
  fields.Required("price", price);
  fields.Required("currency", currency);
  fields.Required("sprites", moneySprites);
}

void PriceTag::Show(const RoomItemParam& item) const {
  price->SetText(engine::Format("{0:#,0}", item.price));
  currency->sprite = moneySprites[item.payment == PaymantType::Ticket ? 1 : 0];
}

void DecorPayment::Declare(engine::Fields& fields) {
  fields.Required("fade", fade);
  fields.Required("pay", payButton);
  fields.Required("back", backButton);
  fields.Required("name", _name);
  fields.Required("description", _description);
  fields.Required("note", _note);
  fields.Required("tag", _tag);
}

void DecorPayment::Open(const RoomItemParam& item, std::string_view terms) {
  _name->SetText(item.name);
  _description->SetText(item.description);
  _tag.Show(item);
  // A price of 500 against a balance of 320 leaves 180 missing; zero or less means the item can be
  // paid for.
  const int missing = item.price - BalanceOf(item.payment, USE_TICKET);
  // Both colours are set on each Open, since the page is reused and would keep the red of an
  // earlier item.
  _tag.price->color = missing > 0 ? kWarningPrice : _colorPrice;
  _note->color = missing > 0 ? kWarningPrice : _colorPrice;
  const char* shortOf = item.payment == PaymantType::Ticket ? "Decor_ShortOfTickets" : "Decor_ShortOfPoints";
  payButton->SetInteractable(missing <= 0);
  _note->SetText(missing > 0 ? engine::Format(TextData::GetText(shortOf), missing) : std::string(terms));
  AnimationUtil::ChangeFadeAnim(fade, FadeAnimStates::FadeIn);
}

void DecorPayment::Close() { AnimationUtil::ChangeFadeAnim(fade, FadeAnimStates::FadeOut); }

}  // namespace game
