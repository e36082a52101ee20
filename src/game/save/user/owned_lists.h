#pragma once

#include <concepts>
#include <vector>

#include "game/content/master/master.h"
#include "game/save/user/user_data.h"

namespace game {

/// The player's entries of one kind of item, and the store that replaces one of them (`UserData`'s rules).
template <class Item>
struct OwnedList {
  using Entry = Item;

  const std::vector<Item>& (*get)();
  void (*set)(Item);
};

/// Where the player keeps what it owns of the records of `Table`, for every master table that a shop, a gift or a
/// release hands out.
template <class Table>
constexpr auto OwnedListOf() {
  using namespace Master;
  using U = UserData;
  if constexpr (std::same_as<Table, Food>) {
    return OwnedList<FoodSaveData>{U::GetFoodDataList, U::SetFoodData};
  } else if constexpr (std::same_as<Table, ThrowToy>) {
    return OwnedList<ToySaveData>{U::GetThrowToyDataList, U::SetThrowToyData};
  } else if constexpr (std::same_as<Table, Disc>) {
    return OwnedList<ToySaveData>{U::GetDiscDataList, U::SetDiscData};
  } else if constexpr (std::same_as<Table, Feather>) {
    return OwnedList<ToySaveData>{U::GetFeatherDataList, U::SetFeatherData};
  } else if constexpr (std::same_as<Table, Dress>) {
    return OwnedList<AccesorySaveData>{U::GetDressDataList, U::SetDressData};
  } else if constexpr (std::same_as<Table, Skirt>) {
    return OwnedList<AccesorySaveData>{U::GetSkirtDataList, U::SetSkirtData};
  } else if constexpr (std::same_as<Table, HeadAccesory>) {
    return OwnedList<AccesorySaveData>{U::GetHeadAcceDataList, U::SetHeadAcceData};
  } else if constexpr (std::same_as<Table, NeckAccesory>) {
    return OwnedList<AccesorySaveData>{U::GetNeckAcceDataList, U::SetNeckAcceData};
  } else if constexpr (std::same_as<Table, GlassAccesory>) {
    return OwnedList<AccesorySaveData>{U::GetGlassAcceDataList, U::SetGlassAcceData};
  } else if constexpr (std::same_as<Table, BodyAccesory>) {
    return OwnedList<AccesorySaveData>{U::GetBodyAcceDataList, U::SetBodyAcceData};
  } else if constexpr (std::same_as<Table, Interior>) {
    return OwnedList<InteriorSaveData>{U::GetInteriorDataList, U::SetInteriorData};
  } else if constexpr (std::same_as<Table, RoomTheme>) {
    return OwnedList<RoomSaveData>{U::GetRoomThemeDataList, U::SetRoomThemeData};
  } else {
    static_assert(std::same_as<Table, RoomPattern>, "The player owns no records of this table");
    return OwnedList<RoomSaveData>{U::GetRoomPatternDataList, U::SetRoomPatternData};
  }
}

/// The entry that the player keeps for a record of `Table`.
template <class Table>
using OwnedItem = typename decltype(OwnedListOf<Table>())::Entry;

}  // namespace game
