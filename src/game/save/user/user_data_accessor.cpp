/*
 * Applies gains and flag queries to the player's record. A point or ticket gain is capped first,
 * and the difference between the stored totals, not the requested amount, goes to listeners,
 * analytics and, for points, the achievement counter. That counter can in turn call AddPlayerPoint
 * and set an event flag, so a single gain may change several fields before it returns.
 */
#include "game/save/user/user_data_accessor.h"

#include "engine/core/log.h"
#include "game/foundation/dialogs/point_info.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/save/save_listener.h"
#include "game/save/user/user_data.h"

namespace game {

void UserDataAccessor::AddPoint(int add) {
  if (add < 0) engine::Fatal("AddPoint takes no negative amount; spend from the field instead");
  const int before = data.point;
  data.point = AddCapped(before, add, SaveLimits::POINT_MAX_CNT);
  // The floor of 0 matters because the gain is cast to unsigned below: were the total to drop, a
  // negative difference would wrap to a huge number. With room for 30 under the cap, an `add` of
  // 50 gives a gain of 30.
  const int gain = std::max(data.point - before, 0);
  EventNotifier::Notify(Event::UI_DispAddPoint, PointInfo(add, false, -1));
  UserData::ReserveAutoSave();
  UserData::AddAchievementCount(AchievementType::Point, gain);
  SaveListener::onPointsObtained.Emit(static_cast<std::uint32_t>(gain));
  UserData::AnalyticsUserData().AddPointGet(static_cast<std::uint32_t>(gain));
}

void UserDataAccessor::AddTicket(TicketType index, int add) {
  if (index >= TicketType::Count) return;
  if (add < 0) engine::Fatal("AddTicket takes no negative amount; spend from the field instead");
  int& tickets = data.tickets.at(static_cast<std::size_t>(index));
  const int before = tickets;
  tickets = AddCapped(before, add, SaveLimits::TICKET_MAX_CNT);
  const auto gain = static_cast<std::uint32_t>(std::max(tickets - before, 0));
  SaveListener::onTicketsObtained.Emit(index, gain);
  UserData::AnalyticsUserData().AddTicketGet(index, gain);
  UserData::ReserveAutoSave();
  EventNotifier::Notify(Event::UI_DispAddPoint, PointInfo(add, true, static_cast<int>(index)));
}

void UserDataAccessor::AddPlayerPoint(int value) {
  const int before = data.playerTargetExp;
  data.playerTargetExp = AddCapped(before, value, SaveLimits::PLAYER_POINT_MAX_CNT);
  // At the cap nothing changes, so no save is reserved.
  if (data.playerTargetExp > before) UserData::ReserveAutoSave();
}

bool UserDataAccessor::IsOnEventFlag(EventFlags flag) const { return engine::HasAny(data.eventFlags, flag); }

bool UserDataAccessor::IsReleasedContent(ContentReleaseFlag flag) const {
  return engine::HasAny(data.contentReleaseFlag, flag);
}

bool UserDataAccessor::IsReleaseContentNotifyYet(ContentReleaseFlag flag) const {
  // Released bits 0b011 with announced bits 0b001 leave 0b010, so only a flag holding the second
  // bit is still due.
  return engine::HasAny(data.contentReleaseFlag & ~data.contentReleaseNotifyFlag, flag);
}

engine::DateTime UserDataAccessor::PlayerExpFromADLimitTime() const { return {data.getPlayerExpFromADLimitTime}; }

void UserDataAccessor::SetPlayerExpFromADLimitTime(engine::DateTime time) {
  data.getPlayerExpFromADLimitTime = time.ticks;
}

void UserDataAccessor::ResetAnimalARactionCount() {
  for (const auto& pet : data.animalDatas) pet->ResetARactionCount();
}

std::shared_ptr<RoomDataAccessor> UserDataAccessor::GetActiveRoom() const {
  // Rooms are looked up by position, which works because AddRoomData gives each room the list's
  // size as its id.
  return data.roomDatas.empty() ? nullptr : data.roomDatas[static_cast<std::size_t>(data.activeRoomId)];
}

}  // namespace game
