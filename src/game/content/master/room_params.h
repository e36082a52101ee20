#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/content/item_kinds.h"
#include "game/content/master/master_record.h"

namespace game {

/// Also the index of a room's pattern slot.
enum class RoomPatternType : int32_t { Carpet, Floor, Wallpaper };

/// Something bought for one room model. Its screens name its pictures and list it in table order.
struct RoomItemParam : NamedParam {
  int32_t roomId = 0;  ///< The room model, 1 to 4.
  PaymantType payment = PaymantType::Point;
  int32_t price = 0;

  std::string GetIconName() const { return {}; }
  std::string GetGroupIconName() const { return {}; }
  int32_t GetSortPrio() const { return 0; }
  void Declare(engine::Fields& f);
};

struct RoomPatternParam : RoomItemParam {
  RoomPatternType type = RoomPatternType::Carpet;
  int32_t color = 0;       ///< Counts the room's materials for that surface from 1; 0 changes nothing.
  bool isDefault = false;  ///< What a new room of this model shows.

  void Declare(engine::Fields& f);
};

struct RoomThemeParam : RoomItemParam {
  static constexpr std::array<std::string_view, 3> GRADE_STRINGS = {"A", "B", "C"};

  int32_t grade = 0;

  /// Without the time-of-day suffix: "room01A".
  std::string GetSceneName() const;
  /// How the delivery's terms name the theme's content: 12 for "room01B".
  int32_t DeliveryId() const { return roomId * 10 + grade + 1; }
  void Declare(engine::Fields& f);
};

using RoomPatternTextParam = ItemTextParam;
using RoomThemeTextParam = ItemTextParam;

}  // namespace game
