#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "engine/core/json.h"

namespace game {

/// The enumerators of these two are the keys in the file and in the events, in their order.
enum class ScreenVisitKey {
  main_room,
  communication_stroke,
  communication_brushing,
  communication_food,
  communication_water,
  communication_throw_toy,
  communication_toy_feather,
  communication_training,
  goout_kennel,
  goout_walk,
  goout_frisbee,
  goout_flying_disk_beginner,
  goout_flying_disk_amatuer,
  goout_flying_disk_semiprofessional,
  goout_flying_disk_professional,
  goout_flying_disk_master,
  shop_food,
  shop_clothes,
  shop_toy,
  shop_interior,
  custom_dressup,
  custom_charm_point,
  custom_interior,
  custom_pattern,
  custom_theme,
  other_achievement,
  other_option,
  other_credit,
  other_license,
  other_caretaker,
  other_ar_pet,
  Count,
};

enum class GameplayInfoKey {
  touch_count,
  brushing_count,
  food_count,
  water_count,
  throw_toy_count,
  feather_count,
  feather_punch_count,
  walk_count,
  walk_distance,
  flyingdisk_catch_count,
  flyingdisk_distance,
  flyingdisk_beginner_count,
  flyingdisk_amatuer_count,
  flyingdisk_semiprofessional_count,
  flyingdisk_professional_count,
  flyingdisk_master_count,
  flyingdisk_beginner_champion,
  flyingdisk_amatuer_champion,
  flyingdisk_semiprofessional_champion,
  flyingdisk_professional_champion,
  flyingdisk_master_champion,
  tricks_traning_count,
  point_get,
  ticket_house_get,
  ticket_dress_get,
  ticket_pet_get,
  point_consume,
  ticket_house_consume,
  ticket_dress_consume,
  ticket_pet_consume,
  Count,
};

/// Named values that wait to be sent, oldest first.
using AnalyticsQueue = std::deque<std::pair<std::string, engine::Json>>;

/// One counter for each key. A count wraps around; a distance is a fraction.
template <class Key>
class AnalyticsCounters {
 public:
  void AddCount(Key key, std::uint32_t count) { _counters[static_cast<std::size_t>(key)].count += count; }
  void AddDistance(Key key, float distance) { _counters[static_cast<std::size_t>(key)].distance += distance; }

  bool CheckHaveData() const;
  void Combine(const AnalyticsCounters& other);
  void Subtract(const AnalyticsCounters& other);
  /// Replaces what the queue holds by the counters that are not zero.
  void GetData(AnalyticsQueue& queue) const;

  /// Holds every key, zeros included.
  engine::Json ToJson() const;
  /// A key that is missing, or holds what no counter can, reads as zero.
  static AnalyticsCounters FromJson(const engine::Json& json);

 private:
  /// Each key uses one of the two.
  struct Counter {
    std::uint32_t count = 0;
    float distance = 0;
  };

  bool IsZero(std::size_t index) const;
  engine::Json ValueAt(std::size_t index) const;

  std::array<Counter, static_cast<std::size_t>(Key::Count)> _counters{};
};

/// What has been counted and not yet sent.
struct AnalyticsAppData {
  using ScreenVisit = AnalyticsCounters<ScreenVisitKey>;
  using GameplayInfo = AnalyticsCounters<GameplayInfoKey>;

  bool CheckHaveData() const { return screenVisit.CheckHaveData() || gameplayInfo.CheckHaveData(); }
  void Combine(const AnalyticsAppData& other);
  void Subtract(const AnalyticsAppData& other);

  engine::Json ToJson() const;
  static AnalyticsAppData FromJson(const engine::Json& json);

  ScreenVisit screenVisit;
  GameplayInfo gameplayInfo;
};

}  // namespace game
