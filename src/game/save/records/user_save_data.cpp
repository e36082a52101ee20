/*
 * Turns the player's record into the body of the user file and back. Each layout function takes
 * the record and a writer or reader, so one list of fields serves both directions. The rooms and
 * pets are handled between these runs, as counted lists of shared objects. Reading ends with
 * `Validate`, which refuses a structure that does not hold together, while `Limits` is a separate
 * pass that gives the limiter a range for each value. `GetBytes` and `SetBytes` run all this
 * through one stream that they share.
 */
#include "game/save/records/user_save_data.h"

#include "game/save/pet/animal_data_accessor.h"
#include "game/save/records/save_header.h"
#include "game/save/stream/value_checks.h"
#include "game/save/user/room_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// The record's layout, in three runs: the rooms lie after the first and the pets after the second.

void LayoutProgress(auto& user, auto io) {
  // The order of the arguments is the order in the file. `user` is const when `WriteBytes` calls
  // and mutable when `ReadBytes` does.
  io(user.reserved[0], user.activeDays, user.isRequest);
  io(user.foodShopDogLv, user.foodShopCatLv, user.toyShopDogLv, user.toyShopCatLv);
  io(user.dressShopLv, user.accessoryShopLv, user.interiorsShopLv);
  io(user.contentReleaseLvDog, user.contentReleaseLvCat, user.contentReleaseFlag, user.contentReleaseNotifyFlag);
  io(user.eventFlags, user.getPlayerExpFromADLimitTime, user.playerExp, user.playerTargetExp);
  io(user.gachaBone, user.roomExpandCount);
  io(user.achievementCounters, user.achievementClearFlags, user.achievementDispNewFlags);
  io(user.discGameLv, user.kennelReleaseFlag, user.roomThemeFlag, user.point, user.tickets);
  io(user.loginBonusMessageFlags, user.loginBonusMessagePrevIds, user.loginDateCount);
  io(user.roomPatternDataList, user.roomThemeDataList, user.animalColorDataList, user.activeRoomId);
}

void LayoutHotelAndSpecialItems(auto& user, auto io) {
  io(user.hotelAnimals);
  auto& special = user.SpecialItemSaveData;
  io(special.specialFoodDataList, special.specialDressDataList, special.specialSkirtDataList);
  io(special.specialHeadAcceDataList, special.specialNeckAcceDataList);
  io(special.specialBodyAcceDataList, special.specialGlassAcceDataList);
  io(special.trainingDataList, special.stencilsShapeDataList, special.specialRoomExpandCount);
}

void LayoutInventory(auto& user, auto io) {
  io(user.foodDataList, user.throwToyDataList, user.discDataList, user.featherDataList);
  io(user.dressDataList, user.skirtDataList, user.headAcceDataList, user.neckAcceDataList);
  io(user.bodyAcceDataList, user.glassAcceDataList, user.interiorDataList);
  // The last reserved word is not part of this run, because not every file has it; both callers
  // handle it themselves.
  io(user.tutorialFlags, user.reserved[1]);
}

void Validate(const UserSaveData& user) {
  RequireLength(user.achievementCounters, SaveLimits::SAVE_ACHIEVEMENT_TYPE_CNT, "achievementCounters");
  RequireLength(user.achievementClearFlags, SaveLimits::SAVE_ACHIEVEMENT_FLAG_CNT, "achievementClearFlags");
  RequireLength(user.achievementDispNewFlags, SaveLimits::SAVE_ACHIEVEMENT_FLAG_CNT, "achievementDispNewFlags");
  RequireLength(user.tickets, SaveLimits::SAVE_TICKET_TYPE_CNT, "tickets");
  RequireLength(user.loginBonusMessageFlags, SaveLimits::SAVE_LOGINBONUS_MESSAGE_TYPE_CNT, "loginBonusMessageFlags");
  RequireLength(user.loginBonusMessagePrevIds, SaveLimits::SAVE_LOGINBONUS_MESSAGE_TYPE_CNT,
                "loginBonusMessagePrevIds");

  // A player who has adopted nobody yet has no room, and the active room 0.
  const int roomCount = static_cast<int>(user.roomDatas.size());
  // With no rooms the upper bound is max(-1, 0) = 0, so only 0 passes; with three rooms, 0 to 2
  // pass.
  RequireRange(user.activeRoomId, 0, std::max(roomCount - 1, 0), "activeRoomId");
  for (int index = 0; const auto& room : user.roomDatas) {
    // Both bounds are the index, so the ids must run 0, 1, 2 in file order, without a gap or a
    // duplicate.
    RequireRange(room->id, index, index, "A room's id");
    ++index;
  }
}

}  // namespace

void UserSaveData::WriteBytes(DataStream& stream) const {
  const auto write = [&stream](const auto&... fields) { stream.WriteFields(fields...); };
  LayoutProgress(*this, write);
  stream.Write(static_cast<std::int32_t>(roomDatas.size()));
  for (const auto& room : roomDatas) room->WriteBytes(stream);
  LayoutHotelAndSpecialItems(*this, write);
  stream.Write(static_cast<std::int32_t>(animalDatas.size()));
  // No length goes before a pet, since each image has the fixed size that `ReadBytes` takes.
  for (const auto& pet : animalDatas) stream.Write(pet->data);
  LayoutInventory(*this, write);
  // Written without a condition; only reading has to cope with files that end before this word.
  stream.Write(reserved[2]);
}

void UserSaveData::ReadBytes(std::int32_t loadVersion, DataStream& stream) {
  const auto read = [&stream](auto&... fields) { stream.ReadFields(fields...); };
  LayoutProgress(*this, read);

  // Emptied first, so that reading into a record in use replaces its rooms instead of adding to
  // them.
  roomDatas.clear();
  // Rooms vary in size, so the count is checked against the smallest one: a count that cannot fit
  // in the remaining bytes throws before any room is created.
  for (std::size_t left = stream.ReadCount(RoomDataAccessor::kLeastImageSize); left > 0; --left) {
    roomDatas.emplace_back(std::make_shared<RoomDataAccessor>())->ReadBytes(stream);
  }
  LayoutHotelAndSpecialItems(*this, read);

  animalDatas.clear();
  for (std::size_t left = stream.ReadCount(AnimalSaveData::kImageSize); left > 0; --left) {
    const auto& pet = animalDatas.emplace_back(std::make_shared<AnimalDataAccessor>(0));
    // The pet sees exactly its own image, so reading it cannot run into the next one.
    pet->SetBytes(loadVersion, stream.Take(AnimalSaveData::kImageSize));
  }
  LayoutInventory(*this, read);

  // Files of earlier versions lack this word, and reading it there would run past the end.
  reserved[2] = loadVersion >= SaveDataVersionDifference::SAVE_DATA_VERSION_0x21040800 ? stream.ReadInt32() : 0;
  // Comes last, because the active room and the ids can be checked only once all the rooms are
  // there.
  Validate(*this);
}

void UserSaveData::Limits(UserSaveData& self, FieldLimiter& limit) {
  constexpr int kTally = SaveLimits::TALLY_MAX;
  limit(self.activeDays, 0, kTally);
  limit(self.loginDateCount, 0, kTally);
  for (int* shop : {&self.foodShopDogLv, &self.foodShopCatLv, &self.toyShopDogLv, &self.toyShopCatLv, &self.dressShopLv,
                    &self.accessoryShopLv, &self.interiorsShopLv}) {
    // 0 has to stay in range, as it marks a closed shop.
    limit(*shop, 0, SaveLimits::PLAY_STEP_CNT);
  }
  limit(self.contentReleaseLvDog, 0, SaveLimits::PET_LV_MAX);
  limit(self.contentReleaseLvCat, 0, SaveLimits::PET_LV_MAX);
  limit(self.playerTargetExp, 0, SaveLimits::PLAYER_POINT_MAX_CNT);
  // Limited after the target, whose limited value is the upper bound here: a target of 300 gives
  // the range 0 to 300.
  limit(self.playerExp, 0, self.playerTargetExp);
  limit(self.gachaBone, 0, kTally);
  // The count leaves out the first room, hence one less than the maximum.
  limit(self.roomExpandCount, 0, SaveLimits::ROOM_MAX - 1);

  // The first class opens with the competition, and winning one opens the next.
  const bool competes = engine::HasAny(self.contentReleaseFlag, ContentReleaseFlag::DiscGame);
  // Once the competition is open, a stored 0 is out of range; while it is closed, 0 is valid.
  limit(self.discGameLv, competes ? 1 : 0, SaveLimits::DISC_GAME_CLASS_CNT);
  limit(self.point, 0, SaveLimits::POINT_MAX_CNT);
  limit(self.tickets, 0, SaveLimits::TICKET_MAX_CNT);

  limit(self.animalDatas);
  auto& special = self.SpecialItemSaveData;
  limit(special.specialFoodDataList);
  // Special and shop accessories have the same item type, so one loop covers both groups.
  for (auto* list : {&special.specialDressDataList, &special.specialSkirtDataList, &special.specialHeadAcceDataList,
                     &special.specialNeckAcceDataList, &special.specialBodyAcceDataList,
                     &special.specialGlassAcceDataList, &self.dressDataList, &self.skirtDataList,
                     &self.headAcceDataList, &self.neckAcceDataList, &self.bodyAcceDataList, &self.glassAcceDataList}) {
    limit(*list);
  }
  limit(special.trainingDataList);
  limit(special.stencilsShapeDataList);
  limit(self.foodDataList);
  for (auto* toys : {&self.throwToyDataList, &self.discDataList, &self.featherDataList}) limit(*toys);
  limit(self.interiorDataList);
}

engine::Bytes UserSaveData::GetBytes() const {
  DataStream& stream = UserData::DataStreamTool;
  // The stream still holds what its last user left.
  stream.Clear();
  WriteBytes(stream);
  return stream.ToArray();
}

void UserSaveData::SetBytes(std::int32_t loadVersion, Block block) {
  DataStream& stream = UserData::DataStreamTool;
  stream.Clear();
  stream.Write(block);
  // Writing leaves the position at the end, where the first read would find nothing and throw.
  stream.ResetPosition();
  ReadBytes(loadVersion, stream);
}

}  // namespace game
