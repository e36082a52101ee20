/*
 * Fills a room with its defaults and moves it to and from the save stream. Writing and reading
 * both go through `Layout`, so they cannot disagree about the fields. The defaults come from the
 * master tables, so a room made before those are loaded keeps pattern 0 on its surfaces until
 * `SetDefaultRoomPatternIds` runs again.
 */
#include "game/save/user/room_data_accessor.h"

#include "game/content/master/master.h"
#include "game/save/stream/value_checks.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// The order of the arguments is the order in the file, so moving one makes existing saves
// unreadable.
void Layout(auto& room, auto io) {
  io(room.id, room.sortNumber, room.inRoomAnimalID, room.interiorIds, room.roomDataId, room.roomPatternIds);
}

}  // namespace

RoomDataAccessor::RoomDataAccessor(int roomId, int roomSortNumber, int animalID)
    : id(roomId), sortNumber(roomSortNumber), inRoomAnimalID(animalID) {
  ResetData();
}

void RoomDataAccessor::ResetData() {
  interiorIds.assign(SaveLimits::SAVE_INTERIOR_CNT, -1);
  // This has to come before `SetDefaultRoomPatternIds`, which looks the theme up by `roomDataId`.
  roomDataId = SaveLimits::DEFAULT_ROOM_ID;
  roomPatternIds.assign(SaveLimits::SAVE_ROOM_PATTERN_CNT, 0);
  SetDefaultRoomPatternIds();
}

void RoomDataAccessor::SetDefaultRoomPatternIds() {
  auto theme = Master::RoomTheme::GetParam(roomDataId);
  if (!theme) theme = Master::RoomTheme::GetParam(SaveLimits::DEFAULT_ROOM_ID);
  if (!theme) return;  // The tables are not loaded yet.
  for (const auto& [patternId, pattern] : Master::RoomPattern::Map()) {
    // A negative type turns into a huge number here, so the one upper bound below rejects it too.
    const auto slot = static_cast<std::size_t>(pattern->type);
    if (pattern->roomId == theme->roomId && pattern->isDefault && slot < SaveLimits::SAVE_ROOM_PATTERN_CNT) {
      roomPatternIds[slot] = patternId;
    }
  }
}

std::shared_ptr<AnimalDataAccessor> RoomDataAccessor::InRoomAnimalData() const {
  return UserData::GetAnimalData(inRoomAnimalID);
}

void RoomDataAccessor::WriteBytes(DataStream& stream) const {
  Layout(*this, [&stream](const auto&... fields) { stream.WriteFields(fields...); });
}

void RoomDataAccessor::ReadBytes(DataStream& stream) {
  Layout(*this, [&stream](auto&... fields) { stream.ReadFields(fields...); });
  // The lengths come from the stream, while `SetDefaultRoomPatternIds` indexes its list by the
  // fixed count.
  RequireLength(interiorIds, SaveLimits::SAVE_INTERIOR_CNT, "interiorIds");
  RequireLength(roomPatternIds, SaveLimits::SAVE_ROOM_PATTERN_CNT, "roomPatternIds");
}

}  // namespace game
