#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/content/master/item_params.h"

// What a pet can wear. `animal_str` is the breed's word in clothing names, such as "shiba".

namespace game {

enum class DressType : int32_t { Sleeveless, Hood, Unique };
enum class SkirtType : int32_t { Skirt };
enum class HeadAccesoryAccesoryType : int32_t { Crown, Headband, Cap, Unique };
enum class GlassAccesoryType : int32_t { Sunglasses, Glasses, Nose };
enum class NeckAccesoryType : int32_t { Neck, Bandana, Collar, Unique };
enum class BodyAccesoryType : int32_t { Body };

/// One colour of one design, for any of the six slots.
struct IMasterAccesoryParam : ShopItemParam {
  std::string design;
  std::string sub;
  int32_t color = 0;
  int32_t lv = 0;  ///< The dress or accessory shop's level at which it goes on sale.

  virtual ~IMasterAccesoryParam() = default;

  int32_t GetSortPrio() const { return sortPrio; }
  int32_t GetPrice() const { return price; }
  PaymantType GetPayType() const { return payType; }

  virtual int32_t GetTypeIndex() const = 0;
  /// Equal for the colours of one design.
  virtual std::string GetGroupName() const = 0;
  virtual std::string GetIconName() const = 0;
  virtual std::string GetGroupIconName() const = 0;
  virtual std::string GetModelName(std::string_view animal_str) const = 0;
  virtual std::string GetMaterialName() const = 0;
  /// True when the model is bound to the pet's bones, false when it hangs rigidly at its slot.
  virtual bool IsSkin() const = 0;

  void Declare(engine::Fields& f);
};

/// The share of a garment that depends only on its slot's type enumeration.
template <class Type>
struct GarmentParam : IMasterAccesoryParam {
  Type type{};

  static std::string GetGroupName(Type type, std::string_view design, std::string_view sub);
  std::string GetGroupName() const override { return GetGroupName(type, design, sub); }
  int32_t GetTypeIndex() const override { return static_cast<int32_t>(type); }
  void Declare(engine::Fields& f);
};

struct DressParam final : GarmentParam<DressType> {
  /// By `DressType`: the words in icon, model and mask names.
  static constexpr std::array<std::string_view, 3> TYPE_NAMES = {"nosleeve", "parker", "unique"};
  static constexpr std::array<std::string_view, 3> MODEL_NAMES = {"nosleeve", "parker", ""};
  static constexpr std::array<std::string_view, 3> MASK_NAMES = {"nosleeve", "parker", "human"};

  std::string model;

  std::string GetIconName() const override;
  std::string GetGroupIconName() const override;
  std::string GetModelName(std::string_view animal_str) const override;
  std::string GetMaterialName() const override;
  bool IsSkin() const override { return true; }
  std::string GetFurMaskName(std::string_view animal_str) const;
  std::string GetBodyMaskName(std::string_view animal_str) const;
  void Declare(engine::Fields& f);
};

struct SkirtParam final : GarmentParam<SkirtType> {
  std::string GetIconName() const override;
  std::string GetGroupIconName() const override;
  std::string GetModelName(std::string_view animal_str) const override;
  std::string GetMaterialName() const override;
  bool IsSkin() const override { return true; }
};

struct HeadAccesoryParam final : GarmentParam<HeadAccesoryAccesoryType> {
  bool hideEar = false;  ///< For every breed but the two below.
  bool hideEarToyPoodle = false;
  bool hideEarLabrador = false;
  std::string furMask;  ///< Empty when the fur may stay as it is.

  std::string GetIconName() const override;
  std::string GetGroupIconName() const override;
  std::string GetModelName(std::string_view animal_str) const override;
  std::string GetMaterialName() const override;
  bool IsSkin() const override { return false; }
  std::optional<std::string> GetFurMaskName(std::string_view animal_str) const;
  void Declare(engine::Fields& f);
};

struct GlassAccesoryParam final : GarmentParam<GlassAccesoryType> {
  std::string GetIconName() const override;
  std::string GetGroupIconName() const override;
  std::string GetModelName(std::string_view animal_str) const override;
  std::string GetMaterialName() const override;
  bool IsSkin() const override { return false; }
};

struct NeckAccesoryParam final : GarmentParam<NeckAccesoryType> {
  std::string GetIconName() const override;
  std::string GetGroupIconName() const override;
  std::string GetModelName(std::string_view animal_str) const override;
  std::string GetMaterialName() const override;
  bool IsSkin() const override { return false; }
};

struct BodyAccesoryParam final : GarmentParam<BodyAccesoryType> {
  bool skin = false;

  std::string GetIconName() const override;
  std::string GetGroupIconName() const override;
  std::string GetModelName(std::string_view animal_str) const override;
  std::string GetMaterialName() const override;
  bool IsSkin() const override { return skin; }
  void Declare(engine::Fields& f);
};

using DressTextParam = ItemTextParam;
using SkirtTextParam = ItemTextParam;
using HeadAccesoryTextParam = ItemTextParam;
using GlassAccesoryTextParam = ItemTextParam;
using NeckAccesoryTextParam = ItemTextParam;
using BodyAccesoryTextParam = ItemTextParam;

}  // namespace game
