// The pets and where they live.

#include "engine/core/log.h"
#include "game/content/master/master.h"
#include "game/save/table_lookup.h"
#include "game/save/user/owned_lists.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// Must stay negative: vacancy is tested both as equal to this and as below 0.
constexpr int kNobody = RoomDataAccessor::kNobody;

UserSaveData& Record() { return UserData::GetUserData().data; }

// A hotel ID is a position in the guest list, not a pet's id, and it shifts when an earlier guest
// leaves.
bool IsHotelPlace(int hotelID) { return hotelID >= 0 && hotelID < std::ssize(Record().hotelAnimals); }

/// Rooms beyond the first come only with the player's level.
[[noreturn]] void RefuseNewRoom() { engine::Fatal("新規ルームの作成はアチーブメントのプレイヤーレベルで実現"); }

std::shared_ptr<AnimalDataAccessor> AddPetRecord() {
  const int id = UserData::GetNextAnimalDataId();
  return Record().animalDatas.emplace_back(std::make_shared<AnimalDataAccessor>(id));
}

// An unknown id gives a null pointer, which equals no record, so nothing is erased and the result
// is false.
bool RemovePetRecord(int id) { return std::erase(Record().animalDatas, UserData::GetAnimalData(id)) > 0; }

template <class Table>
void GiveFirstToys() {
  for (const auto& [id, toy] : Table::Map()) {
    if (toy->lv == 0) OwnedListOf<Table>().set(OwnedItem<Table>(id, 1, toy->durable));
  }
}

}  // namespace

std::shared_ptr<AnimalDataAccessor> UserData::GetAnimalData(int id) {
  const auto* found = FindRow(Record().animalDatas, id, [](const auto& pet) { return pet->data.id; });
  return found ? *found : nullptr;
}

int UserData::GetNextAnimalDataId() {
  const auto& pets = Record().animalDatas;
  // Relies on ids ascending through the list, which appending keeps up. Pets 0, 1 and 4 give 5;
  // without pet 4 the next is 2, so ids can come round again and no room or guest entry may keep a
  // removed one.
  return pets.empty() ? 0 : pets.back()->data.id + 1;
}

std::shared_ptr<AnimalDataAccessor> UserData::AddAnimalData(int addTarget) {
  if (addTarget == -1) {
    if (!Record().roomDatas.empty()) RefuseNewRoom();
    const auto pet = AddPetRecord();
    // The pet is made first because the room takes its id. The list was empty, so the new room's
    // id is 0.
    Record().activeRoomId = AddRoomData(pet->data.id)->id;
    SetFirstItems();
    return pet;
  }

  // Both refusals come before AddPetRecord, so a failed call leaves no pet without a home.
  const auto room = GetRoomData(addTarget);
  if (!room) {
    engine::LogError("AddAnimalData ERROR : set invalid room key:{0}", addTarget);
    return nullptr;
  }
  if (room->inRoomAnimalID >= 0) {
    engine::LogError("AddAnimalData ERROR : set using room key:{0}", addTarget);
    return nullptr;
  }
  const auto pet = AddPetRecord();
  room->inRoomAnimalID = pet->data.id;
  Record().activeRoomId = addTarget;
  return pet;
}

std::shared_ptr<RoomDataAccessor> UserData::AddRoomData(int animalID) {
  auto& rooms = Record().roomDatas;
  // The list's size serves as the id, so id and position agree. GetActiveRoom relies on this;
  // removing or reordering stored rooms would break it.
  const int id = static_cast<int>(rooms.size());
  return rooms.emplace_back(std::make_shared<RoomDataAccessor>(id, id, animalID));
}

void UserData::SetFirstItems() {
  GiveFirstToys<Master::ThrowToy>();
  GiveFirstToys<Master::Disc>();
  GiveFirstToys<Master::Feather>();
}

std::shared_ptr<RoomDataAccessor> UserData::GetRoomData(int id) {
  const auto* found = FindRow(Record().roomDatas, id, &RoomDataAccessor::id);
  return found ? *found : nullptr;
}

int UserData::GetActiveRoomCount() { return Record().roomExpandCount + 1; }

int UserData::GetEmptyRoomCount() {
  const auto& rooms = Record().roomDatas;
  // The result adds rooms allowed but not yet made to made rooms that stand vacant. With
  // roomExpandCount 2 and two rooms, one of them vacant, that is 1 + 1 = 2.
  const int notYetMade = std::max(GetActiveRoomCount() - static_cast<int>(rooms.size()), 0);
  const auto vacant = std::ranges::count_if(rooms, [](const auto& room) { return room->inRoomAnimalID < 0; });
  return notYetMade + static_cast<int>(vacant);
}

int UserData::ToHotelAnimalData(int id) {
  const auto room = GetRoomData(id);
  if (!room) return -1;
  auto& guests = Record().hotelAnimals;
  guests.push_back(std::exchange(room->inRoomAnimalID, kNobody));
  // The count returned is one more than the new guest's hotel ID.
  return static_cast<int>(guests.size());
}

int UserData::ToRoomHotelAnimalData(int roomID, int hotelID) {
  if (!IsHotelPlace(hotelID)) return -1;
  const auto room = GetRoomData(roomID);
  if (!room) RefuseNewRoom();
  auto& guests = Record().hotelAnimals;
  const auto place = guests.begin() + hotelID;
  // Guests {5, 8}, place 0 and a room with pet 3 end as pet 5 in the room and guests {3, 8}. From
  // a vacant room the place receives kNobody and is erased, which leaves {8} and returns 1.
  std::swap(room->inRoomAnimalID, *place);
  if (*place == kNobody) guests.erase(place);
  return static_cast<int>(guests.size());
}

bool UserData::loseRoomAnimal(int roomID) {
  const auto room = GetRoomData(roomID);
  // For a vacant room no pet record is found, so nothing changes and the result is false.
  if (!room || !RemovePetRecord(room->inRoomAnimalID)) return false;
  room->inRoomAnimalID = kNobody;
  return true;
}

bool UserData::loseHotelAnimal(int hotelID) {
  if (!IsHotelPlace(hotelID)) return false;
  auto& guests = Record().hotelAnimals;
  const auto place = guests.begin() + hotelID;
  if (!RemovePetRecord(*place)) return false;
  guests.erase(place);
  return true;
}

std::vector<std::shared_ptr<RoomDataAccessor>> UserData::GetRoomDatas() {
  // Sorted on a copy, since the stored order has to match the room ids.
  auto rooms = Record().roomDatas;
  std::ranges::stable_sort(rooms, {}, &RoomDataAccessor::sortNumber);
  return rooms;
}

std::vector<std::shared_ptr<AnimalDataAccessor>> UserData::GetAnimalDatas() {
  std::vector<std::shared_ptr<AnimalDataAccessor>> pets;
  for (const auto& room : GetRoomDatas()) {
    if (const auto pet = room->InRoomAnimalData()) pets.push_back(pet);
  }
  return pets;
}

std::vector<std::shared_ptr<AnimalDataAccessor>> UserData::GetHotelAnimalDatas() {
  std::vector<std::shared_ptr<AnimalDataAccessor>> pets;
  for (const int id : Record().hotelAnimals) {
    if (const auto pet = GetAnimalData(id)) pets.push_back(pet);
  }
  return pets;
}

std::vector<int> UserData::GetInRoomAnimalIds() {
  const auto room = userInfo.GetActiveRoom();
  // The list has one entry even without a pet; the entry is then kNobody, for which GetAnimalData
  // finds no pet.
  return {room ? room->inRoomAnimalID : kNobody};
}

std::shared_ptr<AnimalDataAccessor> UserData::GetInRoomAnimalData(int place) {
  const std::vector<int> ids = GetInRoomAnimalIds();
  return place >= 0 && place < std::ssize(ids) ? GetAnimalData(ids[place]) : nullptr;
}

}  // namespace game
