#pragma once

#include <cstdint>

namespace game {

enum class PaymantType : int32_t {
  Point,
  Ticket,
  NonBuyable,
  Special,  ///< No shop sells it; every player owns it from the start.
};

/// What a reward consists of. For `Ticket`, the reward's item id is the kind of ticket.
enum class ItemType : int32_t { Point, Ticket, Food, Toy, Feather, Dress, Skirt, Head, Neck, Glass, Body };

/// The group of letters that may announce a login reward.
enum class LoginBonusMessageType : int32_t { Fixed, Point, Toy, Feather, Food, Dress };

}  // namespace game
