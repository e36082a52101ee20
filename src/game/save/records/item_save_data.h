#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/flags.h"
#include "game/save/records/save_limits.h"
#include "game/save/stream/field_limits.h"

namespace game {

enum class ItemFlags : std::int32_t {
  None = 0,
  IsNew = 1,
  IsBuyable = 2,
  Counted = 4,  ///< Has been owned, and so has counted for its collection achievement.
};
ENGINE_FLAGS(ItemFlags)

struct ItemSaveDataUtil {
  static constexpr void FlagOn(ItemFlags& flags, ItemFlags flag) { flags = flags | flag; }
  static constexpr void FlagOff(ItemFlags& flags, ItemFlags flag) { flags = flags & ~flag; }
  /// True when every bit of `check` is set.
  static constexpr bool FlagIsOn(ItemFlags flags, ItemFlags check) { return (flags & check) == check; }
};

/// An entry of one of the player's lists.
template <class T>
concept IIdData = requires(T item, int number, ItemFlags flag) {
  { item.GetId() } -> std::same_as<int>;
  { item.GetCount() } -> std::same_as<int>;
  item.SetCount(number);
  { item.IsNew() && item.IsBuyable() && item.IsCounted() } -> std::same_as<bool>;
  item.FlagOn(flag);
  item.FlagOff(flag);
  item.SetNewBuyableData(number);
};

/// An entry of which the player can get more.
template <class T>
concept IShopData = requires(T item, int add) {
  item.AddCount(add);
};

/// What all entries have: the id of a row of a master table, and flags.
struct FlaggedItem {
  int id = 0;
  ItemFlags flags = ItemFlags::None;

  int GetId() const { return id; }
  bool IsNew() const { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::IsNew); }
  bool IsBuyable() const { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::IsBuyable); }
  bool IsCounted() const { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::Counted); }
  void FlagOn(ItemFlags flag) { ItemSaveDataUtil::FlagOn(flags, flag); }
  void FlagOff(ItemFlags flag) { ItemSaveDataUtil::FlagOff(flags, flag); }

  void SetNewBuyableData(int newId) {
    id = newId;
    FlagOn(ItemFlags::IsNew | ItemFlags::IsBuyable);
  }
};

/// An entry of which the player has up to `Cap`.
template <int Cap>
struct StockedItem : FlaggedItem {
  static constexpr int kMaxCount = Cap;

  StockedItem() = default;
  StockedItem(int itemId, int itemCount, ItemFlags itemFlags = ItemFlags::None)
      : FlaggedItem{itemId, itemFlags}, count(itemCount) {}

  int count = 0;

  int GetCount() const { return count; }
  void SetCount(int newCount) { count = newCount; }
  /// There is no lower bound.
  void AddCount(int add) { count = AddCapped(count, add, Cap); }

  void SetNewBuyableData(int newId) {
    FlaggedItem::SetNewBuyableData(newId);
    count = 0;
  }

  static constexpr std::size_t kImageSize = 12;
  static void Layout(auto& self, auto& io) { io(self.id, self.count, self.flags); }
  static void Limits(StockedItem& self, FieldLimiter& limit) { limit(self.count, 0, Cap); }
};

struct FoodSaveData : StockedItem<SaveLimits::ITEM_MAX_CNT> {
  using StockedItem::StockedItem;
};

struct AccesorySaveData : StockedItem<SaveLimits::ITEM_CLOTH_MAX_CNT> {
  using StockedItem::StockedItem;
};

struct InteriorSaveData : StockedItem<SaveLimits::ITEM_INTERIOR_MAX_CNT> {
  using StockedItem::StockedItem;
};

struct TrainingSaveData : StockedItem<SaveLimits::ITEM_TRAINING_MAX_CNT> {
  using StockedItem::StockedItem;
};

struct StencilsShapeSaveData : StockedItem<SaveLimits::ITEM_STENCILS_SHAPE_MAX_CNT> {
  using StockedItem::StockedItem;
};

/// A throw toy, a disc or a feather toy.
struct ToySaveData : StockedItem<SaveLimits::ITEM_MAX_CNT> {
  ToySaveData() = default;
  ToySaveData(int itemId, int itemCount, int durability, ItemFlags itemFlags = ItemFlags::None)
      : StockedItem(itemId, itemCount, itemFlags), durable(durability) {}

  int durable = 0;  ///< Uses left in the one that is being played with.

  static constexpr std::size_t kImageSize = 16;
  static void Layout(auto& self, auto& io) { io(self.id, self.count, self.durable, self.flags); }
  static void Limits(ToySaveData& self, FieldLimiter& limit) {
    StockedItem::Limits(self, limit);
    limit(self.durable, -1, SaveLimits::TOY_USES_MAX);
  }
};

/// A room theme or a room pattern. It is known or not, and has no count.
struct RoomSaveData : FlaggedItem {
  RoomSaveData() = default;
  explicit RoomSaveData(int itemId, ItemFlags itemFlags = ItemFlags::None) : FlaggedItem{itemId, itemFlags} {}

  int GetCount() const { return 0; }
  void SetCount(int /*newCount*/) {}

  static constexpr std::size_t kImageSize = 8;
  static void Layout(auto& self, auto& io) { io(self.id, self.flags); }
};

}  // namespace game
