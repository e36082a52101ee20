#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/save/records/item_save_data.h"

namespace game {

/// What one use does to a toy in play, the same for throw toys, discs and wands.
struct ToyWear {
  ToySaveData record;   ///< The toy's record after the use, to be stored.
  bool broke = false;   ///< It wore out.
  bool usedUp = false;  ///< It wore out, and was the last of its stock, whose record stays with none.
};

/// One use of the toy `id` of `owned`: it loses a use, and once worn out the next of its stock begins with the uses
/// that the table `Table` gives it (none, and so it wears out at its first use, where the table lacks it). Nothing
/// where the player owns no such toy or it does not wear (uses left below 0).
template <class Table>
std::optional<ToyWear> WearByAUse(const std::vector<ToySaveData>& owned, int id) {
  const auto found = std::ranges::find(owned, id, &ToySaveData::id);
  if (found == owned.end() || found->durable < 0) return std::nullopt;
  ToyWear wear{*found};
  if (--wear.record.durable > 0) return wear;
  wear.broke = true;
  if (--wear.record.count >= 1) {
    const auto master = Table::GetParam(id);
    wear.record.durable = master ? master->durable : 0;
  } else {
    wear.record.count = 0;
    wear.record.durable = 0;
    wear.usedUp = true;
  }
  return wear;
}

}  // namespace game
