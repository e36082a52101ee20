#include "game/dressup/catalog/cloth_rack.h"

#include <algorithm>

namespace game {
namespace {

/// An item is called "Hoodie (Sky)"; its design goes without the colour.
std::string DesignName(const std::string& itemName) {
  return itemName.substr(0, std::min(itemName.find(" ("), itemName.find("（")));
}

}  // namespace

ClothIconParam* ClothRack::Add(const ClothShelf& shelf, const AccesorySaveData& saved, const MultiSpriteLinks& icons) {
  const auto master = shelf.find(saved.id);
  if (!master) return nullptr;

  ClothIconParam& item = *items.emplace_back(std::make_shared<ClothIconParam>());
  item.Describe(*master);
  item.count = saved.count;
  item.colorLayer = true;
  item.group = master->GetGroupName();
  item.picture = icons.Find(master->GetIconName());
  if (FindGroup(item.group)) return &item;

  ClothGroupIconParam& design = *groups.emplace_back(std::make_shared<ClothGroupIconParam>());
  design.Describe(*master);
  design.name = DesignName(master->name);
  design.count = -1;
  design.group = item.group;
  design.typeIndex = master->GetTypeIndex();
  // The design shows the first colour on this rack: a wardrobe that holds only the coral one shows coral.
  design.picture = !item.picture.name.empty() ? item.picture : icons.Find(master->GetGroupIconName());
  return &item;
}

ClothIconParam* ClothRack::FindItem(int id) const { return FindRecord(items, id, &IconParam::id); }

ClothGroupIconParam* ClothRack::FindGroup(int id) const { return FindRecord(groups, id, &IconParam::id); }

ClothGroupIconParam* ClothRack::FindGroup(const std::string& group) const {
  return FindRecord(groups, group, &ClothIconParam::group);
}

}  // namespace game
