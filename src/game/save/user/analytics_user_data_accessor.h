/*
 * Keeps one running total for each thing the player does, with one bit in `data.Flags` for each
 * total. The public methods name a total and its flag and leave the work to the private `Add`, so
 * a total and its mark cannot drift apart. Marks are only ever added here, never taken away. A
 * wrong pairing of field and flag would still compile, so check both names when adding a method.
 */
#pragma once

#include <cstdint>

#include "game/save/records/analytics_user_data.h"
#include "game/save/records/ticket_type.h"

namespace game {

/// Adds to the lifetime totals and marks each one that changes for the next daily report.
class AnalyticsUserDataAccessor final : public SaveDataAccessor<AnalyticsUserData> {
 public:
  /// Everything starts marked, so that a new player's first report is complete.
  AnalyticsUserDataAccessor();

  void AddTouch(int count) { Add(data.touch, Flag::Touch, count); }
  void AddMeal(int count) { Add(data.meal, Flag::Meal, count); }
  void AddWater(int count) { Add(data.water, Flag::Water, count); }
  void AddThrowToy(int count) { Add(data.throw_toy, Flag::ThrowToy, count); }
  void AddFeather(int count) { Add(data.feather, Flag::Feather, count); }
  void AddFeatherPunch(int count) { Add(data.feather_punch, Flag::FeatherPunch, count); }
  void AddBrushing(int count) { Add(data.brushing, Flag::Brushing, count); }
  void AddWalk(int count) { Add(data.walk, Flag::Walk, count); }
  // Distances are passed as fractions and reach `Add` unrounded; what is kept of the fraction
  // depends on the type of the field.
  void AddWalkDistance(float distance) { Add(data.walk_distance, Flag::WalkDistance, distance); }
  void AddDiscCatch(int count) { Add(data.disc_catch, Flag::DiscCatch, count); }
  void AddDiscDistance(float distance) { Add(data.disc_distance, Flag::DiscDistance, distance); }
  void AddDiscGameBeginner(int count) { Add(data.disc_game_beginner, Flag::DiscGameBeginner, count); }
  void AddDiscGameAmatuer(int count) { Add(data.disc_game_amatuer, Flag::DiscGameAmatuer, count); }
  void AddDiscGameSemiprofessional(int count) {
    Add(data.disc_game_semiprofessional, Flag::DiscGameSemiprofessional, count);
  }
  void AddDiscGameProfessional(int count) { Add(data.disc_game_professional, Flag::DiscGameProfessional, count); }
  void AddDiscGameMaster(int count) { Add(data.disc_game_master, Flag::DiscGameMaster, count); }
  void AddDiscGameBeginnerChampion(int count) {
    Add(data.disc_game_beginner_champion, Flag::DiscGameBeginnerChampion, count);
  }
  void AddDiscGameAmatuerChampion(int count) {
    Add(data.disc_game_amatuer_champion, Flag::DiscGameAmatuerChampion, count);
  }
  void AddDiscGameSemiprofessionalChampion(int count) {
    Add(data.disc_game_semiprofessional_champion, Flag::DiscGameSemiprofessionalChampion, count);
  }
  void AddDiscGameProfessionalChampion(int count) {
    Add(data.disc_game_professional_champion, Flag::DiscGameProfessionalChampion, count);
  }
  void AddDiscGameMasterChampion(int count) {
    Add(data.disc_game_master_champion, Flag::DiscGameMasterChampion, count);
  }
  void AddTricksTraning(int count) { Add(data.tricks_traning, Flag::TricksTraning, count); }
  // Gains and spending are separate totals, not a balance: gaining 50 and then spending 20 adds 50
  // to one and 20 to the other.
  void AddPointGet(std::uint32_t points) { Add(data.point_get, Flag::PointGet, points); }
  void AddPointConsume(std::uint32_t points) { Add(data.point_consume, Flag::PointConsume, points); }

  /// Both ignore a type that is no kind of ticket.
  void AddTicketGet(TicketType type, std::uint32_t count);
  void AddTicketConsume(TicketType type, std::uint32_t count);

 private:
  using Flag = AnalyticsUserDataFlag;

  // The counter's own type is deduced from the field, so one body serves whole numbers and
  // distances alike.
  template <class Counter>
  void Add(Counter& counter, Flag flag, auto amount) {
    // The cast comes before the sum, so the amount is added in the counter's type.
    counter += static_cast<Counter>(amount);
    // The mark does not depend on the amount, so adding 0 sets it too.
    data.Flags |= flag;
  }
};

}  // namespace game
