/*
 * Holds running totals of what the player does, together with a mask of the totals that have
 * changed. `ForEachCounter` is the one list that ties a counter's name, its bit and its member
 * together, and `Layout` walks it to place the counters in the file image behind the mask. The
 * order of that list is therefore part of the file format. A new counter needs a member, a bit, a
 * line in the list and a larger `kImageSize`.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/flags.h"
#include "game/save/stream/save_data_accessor.h"

namespace game {

/// One bit for each counter of `AnalyticsUserData`.
enum class AnalyticsUserDataFlag : std::int32_t {
  // The mask is saved with the counters, so a bit must keep its meaning: renumbering one would
  // make the marks in existing files point at other counters.
  None = 0,
  Touch = 1 << 0,
  Meal = 1 << 1,
  Water = 1 << 2,
  // Bit 3 is skipped, so a bit cannot be worked out from a counter's position: this is the fourth
  // counter, yet its value is 16.
  ThrowToy = 1 << 4,
  Feather = 1 << 5,
  FeatherPunch = 1 << 6,
  Brushing = 1 << 7,
  Walk = 1 << 8,
  WalkDistance = 1 << 9,
  DiscCatch = 1 << 10,
  DiscDistance = 1 << 11,
  DiscGameBeginner = 1 << 12,
  DiscGameAmatuer = 1 << 13,
  DiscGameSemiprofessional = 1 << 14,
  DiscGameProfessional = 1 << 15,
  DiscGameMaster = 1 << 16,
  DiscGameBeginnerChampion = 1 << 17,
  DiscGameAmatuerChampion = 1 << 18,
  DiscGameSemiprofessionalChampion = 1 << 19,
  DiscGameProfessionalChampion = 1 << 20,
  DiscGameMasterChampion = 1 << 21,
  TricksTraning = 1 << 22,
  PointGet = 1 << 23,
  TicketHouseGet = 1 << 24,
  TicketDressGet = 1 << 25,
  TicketPetGet = 1 << 26,
  PointConsume = 1 << 27,
  TicketHouseConsume = 1 << 28,
  TicketDressConsume = 1 << 29,
  // The last bit below the sign bit of the underlying 32-bit type.
  TicketPetConsume = 1 << 30,
};
ENGINE_FLAGS(AnalyticsUserDataFlag)

/// The player's lifetime totals. They wrap around and are never reset.
struct AnalyticsUserData : FixedImage<AnalyticsUserData> {
  // Being part of the image, the marks outlast a restart, and a change not yet reported is still
  // known after loading.
  AnalyticsUserDataFlag Flags{};  ///< The counters that changed since the last daily report.
  // Unsigned, so going past the end is well defined: 4294967295 plus 1 gives 0.
  std::uint32_t touch = 0;
  std::uint32_t meal = 0;
  std::uint32_t water = 0;
  std::uint32_t throw_toy = 0;
  std::uint32_t feather = 0;
  std::uint32_t feather_punch = 0;
  std::uint32_t brushing = 0;
  std::uint32_t walk = 0;
  // The distances are floats and do not wrap. They lose precision as they grow: from 16777216 on,
  // adding 1 leaves the total unchanged.
  float walk_distance = 0;
  std::uint32_t disc_catch = 0;
  float disc_distance = 0;
  std::uint32_t disc_game_beginner = 0;
  std::uint32_t disc_game_amatuer = 0;
  std::uint32_t disc_game_semiprofessional = 0;
  std::uint32_t disc_game_professional = 0;
  std::uint32_t disc_game_master = 0;
  std::uint32_t disc_game_beginner_champion = 0;
  std::uint32_t disc_game_amatuer_champion = 0;
  std::uint32_t disc_game_semiprofessional_champion = 0;
  std::uint32_t disc_game_professional_champion = 0;
  std::uint32_t disc_game_master_champion = 0;
  std::uint32_t tricks_traning = 0;
  std::uint32_t point_get = 0;
  std::uint32_t ticket_house_get = 0;
  std::uint32_t ticket_dress_get = 0;
  std::uint32_t ticket_pet_get = 0;
  std::uint32_t point_consume = 0;
  std::uint32_t ticket_house_consume = 0;
  std::uint32_t ticket_dress_consume = 0;
  std::uint32_t ticket_pet_consume = 0;

  /// Calls `visit(name, flag, counter)` for each counter, in the order of the file and of the daily report.
  static void ForEachCounter(auto& self, auto&& visit) {
    using Flag = AnalyticsUserDataFlag;
    // The place of a call sets the counter's place in the file. With the mask in bytes 0 to 3,
    // `touch` starts at byte 4 and `throw_toy` at byte 16. Moving or inserting a line shifts what
    // follows, and existing files would load into the wrong counters.
    visit("touch", Flag::Touch, self.touch);
    visit("meal", Flag::Meal, self.meal);
    visit("water", Flag::Water, self.water);
    visit("throw_toy", Flag::ThrowToy, self.throw_toy);
    visit("feather", Flag::Feather, self.feather);
    visit("feather_punch", Flag::FeatherPunch, self.feather_punch);
    visit("brushing", Flag::Brushing, self.brushing);
    visit("walk", Flag::Walk, self.walk);
    // Here the visitor gets a float where the earlier calls gave it an unsigned integer, so it has
    // to accept both types.
    visit("walk_distance", Flag::WalkDistance, self.walk_distance);
    visit("disc_catch", Flag::DiscCatch, self.disc_catch);
    visit("disc_distance", Flag::DiscDistance, self.disc_distance);
    visit("disc_game_beginner", Flag::DiscGameBeginner, self.disc_game_beginner);
    // The name is text handed to the visitor, so its spelling is data: changing it changes what a
    // reader of the names receives.
    visit("disc_game_amatuer", Flag::DiscGameAmatuer, self.disc_game_amatuer);
    visit("disc_game_semiprofessional", Flag::DiscGameSemiprofessional, self.disc_game_semiprofessional);
    visit("disc_game_professional", Flag::DiscGameProfessional, self.disc_game_professional);
    visit("disc_game_master", Flag::DiscGameMaster, self.disc_game_master);
    visit("disc_game_beginner_champion", Flag::DiscGameBeginnerChampion, self.disc_game_beginner_champion);
    visit("disc_game_amatuer_champion", Flag::DiscGameAmatuerChampion, self.disc_game_amatuer_champion);
    visit("disc_game_semiprofessional_champion", Flag::DiscGameSemiprofessionalChampion,
          self.disc_game_semiprofessional_champion);
    visit("disc_game_professional_champion", Flag::DiscGameProfessionalChampion, self.disc_game_professional_champion);
    visit("disc_game_master_champion", Flag::DiscGameMasterChampion, self.disc_game_master_champion);
    visit("tricks_traning", Flag::TricksTraning, self.tricks_traning);
    visit("point_get", Flag::PointGet, self.point_get);
    visit("ticket_house_get", Flag::TicketHouseGet, self.ticket_house_get);
    visit("ticket_dress_get", Flag::TicketDressGet, self.ticket_dress_get);
    visit("ticket_pet_get", Flag::TicketPetGet, self.ticket_pet_get);
    visit("point_consume", Flag::PointConsume, self.point_consume);
    visit("ticket_house_consume", Flag::TicketHouseConsume, self.ticket_house_consume);
    visit("ticket_dress_consume", Flag::TicketDressConsume, self.ticket_dress_consume);
    visit("ticket_pet_consume", Flag::TicketPetConsume, self.ticket_pet_consume);
  }

  // The mask and 30 counters of 4 bytes each: 4 + 30 * 4 = 124. Another counter of that size makes
  // it 128.
  static constexpr std::size_t kImageSize = 124;
  static void Layout(auto& self, auto& io) {
    io(self.Flags);
    // Only the value goes into the image; name and bit are ignored. The counter is passed on by
    // reference, so `io` can fill it as well as read it.
    ForEachCounter(self, [&io](std::string_view, AnalyticsUserDataFlag, auto& counter) { io(counter); });
  }
  /// The counters are only reported, and play reads none of them.
  static void Limits(AnalyticsUserData&, FieldLimiter&) {}
};

}  // namespace game
