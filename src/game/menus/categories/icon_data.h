#pragma once

#include <variant>

#include "game/content/master/master.h"

namespace game {

/// One item of a category window: its master record, of whichever kind, and how many the player has.
struct IconData {
  using Record = std::variant<InclusionData<FoodParam>, InclusionData<ThrowToyParam>, InclusionData<DiscParam>,
                              InclusionData<InteriorParam>, InclusionData<RoomThemeParam>,
                              InclusionData<RoomPatternParam>, InclusionData<BodyAccesoryParam>,
                              InclusionData<NeckAccesoryParam>, InclusionData<GlassAccesoryParam>,
                              InclusionData<HeadAccesoryParam>, InclusionData<SkirtParam>, InclusionData<DressParam>>;

  template <class Param>
  explicit IconData(InclusionData<Param> param, int amount = 0, bool isNew = false)
      : record(param), Amount(amount), ID(param->id), New(isNew) {}

  /// Null when the item is of another kind.
  template <class Param>
  InclusionData<Param> As() const {
    const auto* param = std::get_if<InclusionData<Param>>(&record);
    return param ? *param : nullptr;
  }

  Record record;
  int Amount;
  int UsingAmount = 0;
  int ID;
  bool New;
};

}  // namespace game
