#pragma once

#include <cstdint>

#include "game/content/item_kinds.h"
#include "game/save/records/ticket_type.h"

// What the player pays with. Points and tickets leave its hands only through `Spend`, so that the analytics count
// every one.

namespace game {

/// The player's points, or its tickets of the kind `ticket` for a price in tickets.
int BalanceOf(PaymantType payType, TicketType ticket);
/// False for what is not sold at all, and for a balance short of `total`.
bool CanSpend(PaymantType payType, TicketType ticket, std::int64_t total);
/// Only after `CanSpend`.
void Spend(PaymantType payType, TicketType ticket, int total);

}  // namespace game
