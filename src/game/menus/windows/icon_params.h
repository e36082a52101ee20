#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/content/bundles/linked_picture.h"
#include "game/content/master/item_params.h"

// The records that item windows list. Those whose extra fields an icon view draws are all here, so that the views
// need not know the menus.

namespace game {

/// One item as a menu shows it: a copy, which the menu and its window share. Changing it changes no saved data.
struct IconParam {
  virtual ~IconParam() = default;

  /// Takes the id, the texts, the order and the price.
  void Describe(const ShopItemParam& item) {
    id = item.id;
    sortPrio = item.sortPrio;
    name = item.name;
    description = item.description;
    price = item.price;
    paytype = item.payType;
  }

  int id = 0;
  int count = 0;  ///< Owned; a shop's icon hides a negative one.
  int sortPrio = 0;
  bool selected = false;
  std::string name;
  std::string description;
  std::shared_ptr<engine::Sprite> sprite;
  SpriteLink picture;  ///< Without a `sprite`: loaded only while the icon is in view, for lists of many pictures.
  int price = 0;
  bool isNew = false;
  PaymantType paytype = PaymantType::Point;
};

using IconParams = std::vector<std::shared_ptr<IconParam>>;

/// The first record whose `field` holds `value`, or null.
template <class Record, class Value, class Field>
Record* FindRecord(const std::vector<std::shared_ptr<Record>>& records, const Value& value, Field field) {
  const auto found = std::ranges::find(records, value, field);
  return found == records.end() ? nullptr : found->get();
}

struct FoodIconParam : IconParam {
  enum class FoodFavorite { Normal, Favorite, VeryFavorite };

  FoodMaterialType material = FoodMaterialType::Chicken;
  Animal target = Animal::Dog;
  FoodFavorite favorite = FoodFavorite::Normal;
};

struct DurableIconParam : IconParam {
  static constexpr int NONE_DURABLE = -1;

  int durable = NONE_DURABLE;
};

struct DiscIconParam : DurableIconParam {
  int type = 0;  ///< The disc's `DiscType`.
};
struct ThrowIconParam : DurableIconParam {
  int type = 0;  ///< The toy's `ToyFeature`.
};
struct ToyFeatherIconParam : DurableIconParam {
  int type = 0;  ///< The wand's `ToyFeature`.
};

struct ClothIconParamBase : IconParam {
  bool used = false;  ///< Another pet wears it.
};

struct ClothShopIconParamBase : ClothIconParamBase {
  bool colorLayer = false;  ///< One colour of a garment, not the garment's group.
};

struct FoodShopIconParam : IconParam {
  FoodMaterialType material = FoodMaterialType::Chicken;
  Animal target = Animal::Dog;
};

struct InteriorShopIconParam : IconParam {
  InteriorType type = InteriorType::Exercise;
  Animal targetAnimal = Animal::Dog;
};

struct ToyShopIconParam : IconParam {
  enum class ToyType { Throw, Feather, Disc };

  ToyFeature toyfeature = ToyFeature::Simple;
  DiscType disctype = DiscType::Short;
  ToyType toytype = ToyType::Throw;
};

}  // namespace game
