/*
 * Gives the rest of the game static calls for the things worth reporting. The calls fall in two
 * groups: visits, plays, points and tickets are added to counters by Count and Measure, while
 * purchases, level-ups and new animals become events at once. AnalyticsInitStepOne runs first,
 * then InitializeAnalytice; counting works before either, as it only touches memory.
 * SaveAnalyticsData carries the counters to the file, and a later InitializeAnalytice reports
 * them. SendAchievementData works on the caller's record instead, and touches neither the counters
 * nor the file.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/progress/analytics/analytics_app_data.h"
#include "game/save/records/ticket_type.h"

namespace game {

// Declared only, as they are passed by reference here; TicketType is passed by value, and its
// header is included.
struct AnalyticsUserData;
struct AnimalSaveData;

/// The shelves of the toy shop and of the clothes shop.
enum class ShopToyType { Throw, Feather, Disc };
// Each part has an event name of its own in EventClothShopBuy; one without a case there would be
// sent nowhere.
enum class ShopClothPart { Dress, Skirt, Head, Glass, Neck, Body };

/// Counts what the player visits and does. Counts wait in memory until a save, and in a file until the next start;
/// events go out at once. Main thread only, but for `SaveAnalyticsData`.
class AnalyticsUtility {
 public:
  // There is no object to make: the functions are static, and the counters they share live beside
  // their definitions.
  AnalyticsUtility() = delete;

  /// Keeps the service silent until `InitializeAnalytice`.
  static void AnalyticsInitStepOne();
  /// Switches the service on, and sends what earlier runs have counted.
  static void InitializeAnalytice();
  /// Moves the counts into the file. For the save worker; a failure is logged, and the counts stay for the next time.
  static void SaveAnalyticsData();
  /// The daily report: sends the lifetime totals that are marked, and takes the marks off.
  static void SendAchievementData(AnalyticsUserData& record);

  // One event with the level reached; ConnectProgress calls it through
  // SaveListener::onLevelReached.
  static void EventLevelUp(int level);
  static void EventNewAnimal(const AnimalSaveData& param);
  // Here and in the three below, the id becomes the pair's name and the count its value, so a
  // purchase is an event with one pair.
  static void EventFoodShopBuy(int id, int count);
  static void EventInteriorShopBuy(int id, int count);
  static void EventToyShopBuy(ShopToyType type, int id, int count);
  static void EventClothShopBuy(ShopClothPart part, int id, int count);
  // Sends one event and logs how it went. It does not split the data; longer lists go through
  // SendLimitDataProcess, which calls this with at most ten pairs.
  static void SendCustomEvent(const std::string& name, const engine::Json::Members& data);

  // Each call adds one visit, so a screen opened three times before a save counts 3.
  static void EventScreenVisitMainRoom() { Count(Visit::main_room); }
  static void EventScreenVisitStroke() { Count(Visit::communication_stroke); }
  static void EventScreenVisitBrushing() { Count(Visit::communication_brushing); }
  static void EventScreenVisitFood() { Count(Visit::communication_food); }
  static void EventScreenVisitWater() { Count(Visit::communication_water); }
  static void EventScreenVisitThrowToy() { Count(Visit::communication_throw_toy); }
  static void EventScreenVisitToyFeather() { Count(Visit::communication_toy_feather); }
  static void EventScreenVisitTraining() { Count(Visit::communication_training); }
  static void EventScreenVisitKennel() { Count(Visit::goout_kennel); }
  static void EventScreenVisitWalk() { Count(Visit::goout_walk); }
  static void EventScreenVisitFrisbee() { Count(Visit::goout_frisbee); }
  static void EventScreenVisitFlyingDiskBeginner() { Count(Visit::goout_flying_disk_beginner); }
  static void EventScreenVisitFlyingDiskAmatuer() { Count(Visit::goout_flying_disk_amatuer); }
  static void EventScreenVisitFlyingDiskSemiprofessional() { Count(Visit::goout_flying_disk_semiprofessional); }
  static void EventScreenVisitFlyingDiskProfessional() { Count(Visit::goout_flying_disk_professional); }
  static void EventScreenVisitFlyingDiskMaster() { Count(Visit::goout_flying_disk_master); }
  static void EventScreenVisitShopFood() { Count(Visit::shop_food); }
  static void EventScreenVisitShopClothes() { Count(Visit::shop_clothes); }
  static void EventScreenVisitShopToy() { Count(Visit::shop_toy); }
  static void EventScreenVisitShopInterior() { Count(Visit::shop_interior); }
  static void EventScreenVisitCustomDressup() { Count(Visit::custom_dressup); }
  static void EventScreenVisitCharmPoint() { Count(Visit::custom_charm_point); }
  static void EventScreenVisitCustomInterior() { Count(Visit::custom_interior); }
  static void EventScreenVisitCustomPattern() { Count(Visit::custom_pattern); }
  static void EventScreenVisitCustomTheme() { Count(Visit::custom_theme); }
  static void EventScreenVisitAchievement() { Count(Visit::other_achievement); }
  static void EventScreenVisitOption() { Count(Visit::other_option); }
  static void EventScreenVisitCredit() { Count(Visit::other_credit); }
  static void EventScreenVisitLicense() { Count(Visit::other_license); }
  static void EventScreenVisitCaretaker() { Count(Visit::other_caretaker); }
  static void EventScreenVisitArPet() { Count(Visit::other_ar_pet); }

  // These add one per call, to gameplay counters that share the save and the lock with the visits.
  static void EventGameplayInfoTouchCount() { Count(Play::touch_count); }
  static void EventGameplayInfoBrushingCount() { Count(Play::brushing_count); }
  static void EventGameplayInfoFoodCount() { Count(Play::food_count); }
  static void EventGameplayInfoWaterCount() { Count(Play::water_count); }
  static void EventGameplayInfoThrowToyCount() { Count(Play::throw_toy_count); }
  static void EventGameplayInfoFeatherCount() { Count(Play::feather_count); }
  static void EventGameplayInfoFeatherPunchCount() { Count(Play::feather_punch_count); }
  static void EventGameplayInfoWalkCount() { Count(Play::walk_count); }
  static void EventGameplayInfoFlyingDiskCatchCount() { Count(Play::flyingdisk_catch_count); }
  static void EventGameplayInfoFlyingDiskBeginnerCount() { Count(Play::flyingdisk_beginner_count); }
  static void EventGameplayInfoFlyingDiskAmatuerCount() { Count(Play::flyingdisk_amatuer_count); }
  static void EventGameplayInfoFlyingDiskSemiprofessionalCount() { Count(Play::flyingdisk_semiprofessional_count); }
  static void EventGameplayInfoFlyingDiskProfessionalCount() { Count(Play::flyingdisk_professional_count); }
  static void EventGameplayInfoFlyingDiskMasterCount() { Count(Play::flyingdisk_master_count); }
  static void EventGameplayInfoFlyingDiskBeginnerChampion() { Count(Play::flyingdisk_beginner_champion); }
  static void EventGameplayInfoFlyingDiskAmatuerChampion() { Count(Play::flyingdisk_amatuer_champion); }
  static void EventGameplayInfoFlyingDiskSemiprofessionalChampion() {
    Count(Play::flyingdisk_semiprofessional_champion);
  }
  static void EventGameplayInfoFlyingDiskProfessionalChampion() { Count(Play::flyingdisk_professional_champion); }
  static void EventGameplayInfoFlyingDiskMasterChampion() { Count(Play::flyingdisk_master_champion); }
  static void EventGameplayInfoTricksTraningCount() { Count(Play::tricks_traning_count); }
  // Distances are added up as floats. They go through Measure because a distance key reports its
  // float alone; a Count on such a key would not show in the value.
  static void EventGameplayInfoWalkDistance(float distance) { Measure(Play::walk_distance, distance); }
  static void EventGameplayInfoFlyingDiskDistance(float distance) { Measure(Play::flyingdisk_distance, distance); }

  // The amount is added, not the number of calls: 50 and then 30 points give 80.
  static void EventUserInfoPointObtain(std::uint32_t points) { Count(Play::point_get, points); }
  static void EventUserInfoPointConsume(std::uint32_t points) { Count(Play::point_consume, points); }
  /// Both ignore a type that is no kind of ticket.
  static void EventUserInfoTicketObtain(TicketType type, std::uint32_t count);
  // Obtained and consumed tickets are separate counters, so neither lowers the other.
  static void EventUserInfoTicketConsume(TicketType type, std::uint32_t count);

 private:
  using Visit = ScreenVisitKey;
  using Play = GameplayInfoKey;

  // Visits have no amount; two visits are two calls.
  static void Count(Visit key);
  // The default serves the events that happen once per call; points and tickets pass their amount.
  // A total wraps around past 4294967295.
  static void Count(Play key, std::uint32_t amount = 1);
  // For walk_distance and flyingdisk_distance, the two keys that are read as fractions.
  static void Measure(Play key, float distance);
  static void SendAnalyticsData();
  /// Empties the queue into as few events as will hold it.
  static void SendLimitDataProcess(const std::string& name, AnalyticsQueue& queue);
};

}  // namespace game
