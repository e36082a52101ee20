#pragma once

#include <array>

#include "game/content/item_kinds.h"
#include "game/menus/windows/menu_listeners.h"
#include "game/save/records/ticket_type.h"

namespace game {

/// A screen's copy of what the player can spend. An index that is no `TicketType` reads as 0 and ignores writes.
class Purse {
 public:
  int GetTicketCount(int index) const { return IsTicket(index) ? _tickets[index] : 0; }
  void SetTicketCount(int index, int value) {
    if (IsTicket(index)) _tickets[index] = value;
  }
  void AddTicketCount(int index, int value) { SetTicketCount(index, GetTicketCount(index) + value); }

  /// What there is to pay such an item with.
  int Balance(PaymantType payType) const {
    return payType == PaymantType::Point ? Money : GetTicketCount(static_cast<int>(UseTicketType));
  }

  int Money = 0;
  TicketType UseTicketType = TicketType::House;  ///< The kind that this shop takes.

 private:
  static constexpr int kKinds = static_cast<int>(TicketType::Count);

  static bool IsTicket(int index) { return index >= 0 && index < kKinds; }

  std::array<int, kKinds> _tickets{};
};

/// What a shop's machine sets on its screen. The screen owns no saved data: whatever changes any goes out through here.
class IShopController : public virtual MenuListeners, public Purse {
 public:
  engine::Callback<bool(int id, int count)> OnPurchase;  ///< False when the purchase is refused.
  engine::Action OnStarted;                              ///< Once, before the cursor first lands on an item.
  engine::Action OnStartFinish;                          ///< The screen begins to close.
  bool Tutorial = false;                                 ///< The first visit's balloons have the back key.
};

}  // namespace game
