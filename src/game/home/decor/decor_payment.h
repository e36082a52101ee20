#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/room_params.h"

namespace game {

/// Patterns and themes cost points or house tickets.
bool CanPayFor(const RoomItemParam& item);
/// Only after `CanPayFor`.
void PayFor(const RoomItemParam& item);

/// Shows an amount in an item's currency.
struct PriceTag {
  void Declare(engine::Fields& fields);
  void Show(const RoomItemParam& item) const;

  engine::Ref<engine::Text> price;
  engine::Ref<engine::SpriteImage> currency;
  std::array<std::shared_ptr<engine::Sprite>, 2> moneySprites;  ///< Points, then the ticket.
};

/// The page that asks for the money. It pays nothing itself.
class DecorPayment final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// The price is red and the pay button greyed while the player is short of it, and the note says how much is
  /// missing; otherwise it shows `terms`.
  void Open(const RoomItemParam& item, std::string_view terms = {});
  void Close();

  engine::Ref<engine::Animator> fade;
  engine::Ref<engine::Button> payButton, backButton;

 private:
  void OnCreate() override { _colorPrice = _tag.price->color; }

  engine::Ref<engine::Text> _name, _description, _note;
  PriceTag _tag;
  engine::Color _colorPrice;
};

}  // namespace game
