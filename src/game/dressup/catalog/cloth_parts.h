#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/master/clothing_params.h"
#include "game/pet/body/accesory_position.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/records/item_save_data.h"

namespace game {

/// The six shelves of the wardrobe and of the shop, in the order of their buttons.
using ClothPart = ShopClothPart;
inline constexpr int kClothParts = kAccesorySlots;

/// All in which one shelf differs from the others.
struct ClothShelf {
  using Inventory = const std::vector<AccesorySaveData>& (*)();

  /// The first tab of every shelf has no kind, and lists everything.
  struct Tab {
    const char* titleId;
    int typeIndex = -1;
  };

  static const ClothShelf& Of(ClothPart part);

  std::vector<std::string> TabTitles() const;
  bool IsUnderTab(int typeIndex, int tab) const;

  AccesoryPosition slot;
  Inventory owned;    ///< What the shop has released, bought or not.
  Inventory special;  ///< What no shop sells.
  void (*store)(AccesorySaveData);
  /// Null for an id that the table lacks.
  std::shared_ptr<const IMasterAccesoryParam> (*find)(int id);
  std::vector<Tab> tabs;
};

}  // namespace game
