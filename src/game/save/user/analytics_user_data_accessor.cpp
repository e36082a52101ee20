/*
 * Sets the marks of a new record and sorts tickets by type into their totals. Each ticket type has
 * one total for tickets gained and one for tickets spent, and a match goes through `Add`, which
 * changes the total and its mark together.
 */
#include "game/save/user/analytics_user_data_accessor.h"

namespace game {

AnalyticsUserDataAccessor::AnalyticsUserDataAccessor() {
  // The 31 low bits are set and the sign bit stays clear.
  constexpr auto kEveryFlag = static_cast<Flag>(0x7FFFFFFF);
  data.Flags = kEveryFlag;
}

void AnalyticsUserDataAccessor::AddTicketGet(TicketType type, std::uint32_t count) {
  if (type == TicketType::House) Add(data.ticket_house_get, Flag::TicketHouseGet, count);
  if (type == TicketType::Dress) Add(data.ticket_dress_get, Flag::TicketDressGet, count);
  if (type == TicketType::Pet) Add(data.ticket_pet_get, Flag::TicketPetGet, count);
}

void AnalyticsUserDataAccessor::AddTicketConsume(TicketType type, std::uint32_t count) {
  if (type == TicketType::House) Add(data.ticket_house_consume, Flag::TicketHouseConsume, count);
  if (type == TicketType::Dress) Add(data.ticket_dress_consume, Flag::TicketDressConsume, count);
  if (type == TicketType::Pet) Add(data.ticket_pet_consume, Flag::TicketPetConsume, count);
}

}  // namespace game
