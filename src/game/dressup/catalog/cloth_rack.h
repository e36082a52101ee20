#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/dressup/catalog/cloth_parts.h"
#include "game/menus/windows/icon_params.h"
#include "game/menus/windows/multi_sprite.h"

namespace game {

/// One colour of a design.
struct ClothIconParam : ClothShopIconParamBase {
  std::string group;  ///< Equal for the colours of one design.
};

/// A design. It has the id, the price and the order of its first colour.
struct ClothGroupIconParam : ClothIconParam {
  int typeIndex = 0;
};

/// What a screen lists for one shelf: the items, and the designs that they are colours of.
struct ClothRack {
  /// Lists the item, and its design if it is the first of that. Null for an id that the master table lacks.
  ClothIconParam* Add(const ClothShelf& shelf, const AccesorySaveData& saved, const MultiSpriteLinks& icons);

  /// Each is null when there is none.
  ClothIconParam* FindItem(int id) const;
  ClothGroupIconParam* FindGroup(int id) const;
  ClothGroupIconParam* FindGroup(const std::string& group) const;

  std::vector<std::shared_ptr<ClothIconParam>> items;
  std::vector<std::shared_ptr<ClothGroupIconParam>> groups;
};

}  // namespace game
