#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "game/save/records/ticket_type.h"
#include "game/save/records/user_save_data.h"

namespace game {

/// Holds the player's record, `data`. Features read its fields and spend from them directly; gains come through
/// here, to be capped, shown and counted. No flag operation reserves a save.
class UserDataAccessor final : public SaveDataAccessor<UserSaveData> {
 public:
  /// `add` must not be negative. The pop-up shows `add` even when the cap cuts the gain.
  void AddPoint(int add);
  /// As `AddPoint`. An `index` of `Count` or more is ignored.
  void AddTicket(TicketType index, int add);
  /// Raises the player's own experience.
  void AddPlayerPoint(int value);

  void AddEventFlag(EventFlags flag) { data.eventFlags |= flag; }
  void ClearEventFlag(EventFlags flag) { data.eventFlags &= ~flag; }
  /// True when any of the bits is set.
  bool IsOnEventFlag(EventFlags flag) const;

  void AddReleaseContent(ContentReleaseFlag flag) { data.contentReleaseFlag |= flag; }
  /// True when any of the bits is released.
  bool IsReleasedContent(ContentReleaseFlag flag) const;
  /// True when any of the bits is released and has not been announced.
  bool IsReleaseContentNotifyYet(ContentReleaseFlag flag) const;
  void AddReleaseContentNotify(ContentReleaseFlag flag) { data.contentReleaseNotifyFlag |= flag; }

  /// The moment until which an advert gives no experience.
  engine::DateTime PlayerExpFromADLimitTime() const;
  void SetPlayerExpFromADLimitTime(engine::DateTime time);

  /// Renews every pet's tricks for the day in the camera mode.
  void ResetAnimalARactionCount();

  /// Null until the first pet is adopted.
  std::shared_ptr<RoomDataAccessor> GetActiveRoom() const;
  const std::vector<std::shared_ptr<RoomDataAccessor>>& GetRoomDatas() const { return data.roomDatas; }
  /// The pets of the rooms and of the hotel.
  const std::vector<std::shared_ptr<AnimalDataAccessor>>& AnimalDatas() const { return data.animalDatas; }
  SpecialItemSaveData& GetSpecialItemSaveData() { return data.SpecialItemSaveData; }
};

}  // namespace game
