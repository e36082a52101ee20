// The icons of the shops. Only templates name them.

#include <array>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/menus/windows/menu_icon.h"
#include "game/save/records/item_save_data.h"
#include "game/save/records/ticket_type.h"

namespace game {
namespace {

constexpr char kSoldOut[] = "Shop_SoldOut";
/// A garment is sold once to each player, so a bought one is theirs rather than gone from the shelf.
constexpr char kBought[] = "Shop_Bought";

/// A label is shown and hidden with the badge or the tag that it is written on.
void ShowHolder(const engine::Text& label, bool shown) { label.GetNode().Parent()->SetActive(shown); }

/// Shows the price in its currency. Its `_check` is the new mark.
class PricedIcon : public IMenuIcon {
 public:
  void Declare(engine::Fields& fields) override {
    IMenuIcon::Declare(fields);
    fields.Required("payType", _payType);
    fields.Required("pointSprite", _pointSprite);
    fields.Required("ticketSprite", _ticketSprite);
    fields.Required("price", _price);
  }

 protected:
  /// Returns the record when it is of this shop's kind. Any other has its count in place of a price.
  template <class Param>
  const Param* DrawPrice(const IconParam& param, TicketType ticket) {
    const auto* own = dynamic_cast<const Param*>(&param);
    _price->SetText(own ? engine::Format("{0:d}", param.price) : engine::Format("x{0:d}", param.count));
    if (!own) return nullptr;
    _check->SetActive(param.isNew);
    _payType->sprite = param.paytype == PaymantType::Point ? _pointSprite : _ticketSprite[static_cast<int>(ticket)];
    return own;
  }

  engine::Ref<engine::Text> _price;

 private:
  engine::Ref<engine::SpriteImage> _payType;
  std::shared_ptr<engine::Sprite> _pointSprite;
  std::array<std::shared_ptr<engine::Sprite>, static_cast<int>(TicketType::Count)> _ticketSprite;
};

template <class Param, TicketType kTicket>
class StockIcon : public PricedIcon {
 public:
  void Declare(engine::Fields& fields) override {
    PricedIcon::Declare(fields);
    fields.Required("countText", _countText);
  }

 protected:
  void DrawMarks(const IconParam& param) override {
    DrawPrice<Param>(param, kTicket);
    ShowHolder(*_countText, param.count >= 0);
    if (param.count >= 0) _countText->SetText(engine::Format("x{0}", param.count));
  }

 private:
  engine::Ref<engine::Text> _countText;
};

class FoodShopIcon final : public StockIcon<FoodShopIconParam, TicketType::Pet> {};
class ToyShopIcon final : public StockIcon<ToyShopIconParam, TicketType::Pet> {};

class InteriorShopIcon final : public StockIcon<InteriorShopIconParam, TicketType::House> {
 public:
  void Declare(engine::Fields& fields) override {
    StockIcon::Declare(fields);
    fields.Required("soldOutText", _soldOutText);
  }

 private:
  void OnCreate() override { _soldOutText->SetTextId(kSoldOut); }

  void DrawMarks(const IconParam& param) override {
    StockIcon::DrawMarks(param);
    const bool soldOut = param.count >= InteriorSaveData::kMaxCount;
    if (param.count >= 0) ShowHolder(*_price, !soldOut);
    ShowHolder(*_soldOutText, soldOut);
  }

  engine::Ref<engine::Text> _soldOutText;
};

class ClothShopIcon final : public PricedIcon {
 public:
  void Declare(engine::Fields& fields) override {
    PricedIcon::Declare(fields);
    fields.Required("priceObj", _priceObj);
    fields.Required("soldOutText", _soldOutText);
  }

 private:
  void OnCreate() override { _soldOutText->SetTextId(kBought); }

  void DrawMarks(const IconParam& param) override {
    const auto* cloth = DrawPrice<ClothShopIconParamBase>(param, TicketType::Dress);
    if (cloth && !cloth->colorLayer) _priceObj->SetActive(false);
    if (param.count >= 0) _priceObj->SetActive(param.count == 0);
    ShowHolder(*_soldOutText, param.count > 0);
  }

  engine::Ref<engine::Node> _priceObj;
  engine::Ref<engine::Text> _soldOutText;
};

}  // namespace

ENGINE_COMPONENT(FoodShopIcon);
ENGINE_COMPONENT(ToyShopIcon);
ENGINE_COMPONENT(InteriorShopIcon);
ENGINE_COMPONENT(ClothShopIcon);

}  // namespace game
