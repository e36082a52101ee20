#pragma once

#include <string>
#include <string_view>

#include "game/content/item_kinds.h"
#include "game/content/master/master_record.h"
#include "game/content/pet_kinds.h"

// Foods, toys and furniture. A model lies alone in the bundle that has its name in lower case.

namespace game {

enum class FoodDryWet : int32_t { Dry, Wet };
enum class FoodMaterialType : int32_t { Chicken, Beef, Fish, Mix };
enum class ThrowToyType : int32_t { Ball, Bone };
enum class ToyFeature : int32_t { Simple, Sound, Scent };
enum class DiscType : int32_t { Short, Middle, Long, Games };
enum class InteriorType : int32_t { Exercise, Rest, Toys };

/// A record that a shop can sell.
struct ShopItemParam : NamedParam {
  PaymantType payType = PaymantType::Point;
  int32_t price = 0;
  int32_t sortPrio = 0;

  void Declare(engine::Fields& f);
};

struct FoodParam : ShopItemParam {
  Animal targetAnimal = Animal::Dog;
  FoodDryWet dryWet = FoodDryWet::Dry;
  FoodMaterialType materialType = FoodMaterialType::Chicken;
  int32_t categoryId = 0;  ///< The grade, from 1.

  /// The food shop's level at which it goes on sale.
  int32_t lv() const { return categoryId; }
  std::string GetIconSpriteName() const;
  /// The packet that the shop shows.
  std::string GetAssetName() const;
  void Declare(engine::Fields& f);
};

struct ThrowToyParam : ShopItemParam {
  int32_t lv = 0;  ///< The toy shop's level at which it goes on sale; 0 is owned from the start.
  ThrowToyType type = ThrowToyType::Ball;
  ToyFeature feature = ToyFeature::Simple;
  int32_t durable = 0;  ///< Throws that a new one survives; negative never wears.
  bool duck = false;

  std::string GetIconSpriteName() const { return GetModelName(); }
  std::string GetModelName() const;
  void Declare(engine::Fields& f);
};

struct DiscParam : ShopItemParam {
  /// Discs from this level up are lent or won, and no part of the toy collection.
  static constexpr int32_t kFirstUncollectedLv = 80;

  int32_t lv = 0;  ///< As for a throw toy.
  int32_t colorIndex = 0;
  DiscType discType = DiscType::Short;
  float distance = 0;         ///< Factor from a throw's power to its range.
  float verticalSlide = 0;    ///< Scatter along the throw, metres.
  float horizontalSlide = 0;  ///< Scatter across the throw, metres.
  int32_t durable = 0;

  std::string GetIconSpriteName() const;
  std::string GetModelName() const { return GetIconSpriteName(); }
  void Declare(engine::Fields& f);
};

struct FeatherParam : ShopItemParam {
  int32_t lv = 0;  ///< As for a throw toy.
  ToyFeature feature = ToyFeature::Simple;
  int32_t durable = 0;

  std::string GetIconSpriteName() const { return GetModelName(); }
  std::string GetModelName() const;
  void Declare(engine::Fields& f);
};

struct InteriorParam : ShopItemParam {
  InteriorType type = InteriorType::Exercise;
  std::string design;
  int32_t index = 0;  ///< Variant of the design; 0 is left out of the names.
  int32_t lv = 0;     ///< The furniture shop's level at which it goes on sale.
  Animal targetAnimal = Animal::Dog;

  static std::string GetName(std::string_view design, int32_t index, std::string_view pre);
  std::string GetIconName() const { return GetName(design, index, ""); }
  std::string GetModelName() const { return GetName(design, index, "st_"); }
  void Declare(engine::Fields& f);
};

using FoodTextParam = ItemTextParam;
using ThrowToyTextParam = ItemTextParam;
using DiscTextParam = ItemTextParam;
using FeatherTextParam = ItemTextParam;
using InteriorTextParam = ItemTextParam;

}  // namespace game
