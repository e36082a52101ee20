// The player's items.

#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

UserSaveData& Record() { return UserData::GetUserData().data; }
// Special items, training and stencils live in a part of the record of their own, so an id here is
// looked up apart from the same id in the ordinary lists.
SpecialItemSaveData& Special() { return UserData::GetUserData().GetSpecialItemSaveData(); }

template <IIdData Item>
void ReplaceOrAppend(std::vector<Item>& list, const Item& data) {
  // The id is the key. A second entry with the same id would never be found, so a known one is
  // overwritten in full, count and flags included.
  const auto found = std::ranges::find(list, data.id, &Item::id);
  if (found == list.end()) {
    list.push_back(data);
  } else {
    *found = data;
  }
}

/// True when the item is owned for the first time. It is `data`'s own mark that tells, not the stored entry's.
template <IIdData Item>
bool SetListData(std::vector<Item>& list, Item data) {
  const bool isKnown = std::ranges::count(list, data.id, &Item::id) > 0;
  // A new id with a count of 1 is a first, even if `data` is already marked. A known id with a
  // count of 1 is a first only while `data` lacks the mark. A count of 0 is never a first, so an
  // entry may be stored empty and counted later.
  const bool isFirstOwned = data.GetCount() > 0 && !(isKnown && data.IsCounted());
  // The mark goes on before the store, so that a caller who reads the entry back, changes it and
  // sets it again is not counted twice.
  if (isFirstOwned) data.FlagOn(ItemFlags::Counted);
  ReplaceOrAppend(list, data);
  return isFirstOwned;
}

template <IIdData Item>
void Collect(std::vector<Item>& list, const Item& data, AchievementType collection) {
  UserData::ReserveAutoSave();
  // One per kind of item, not per piece: raising the count of a marked item adds nothing.
  if (SetListData(list, data)) UserData::AddAchievementCount(collection, 1);
}

/// Stores a full stock of each id that the list lacks.
template <IShopData Item>
const std::vector<Item>& Complete(const std::vector<Item>& list, const std::vector<int>& ids, void (*store)(Item)) {
  // `store` must write into this very `list`, or the returned list would stay incomplete and each
  // call would store the items again. The reference to the vector survives its growth, and no
  // iterator is held across the call.
  for (const int id : ids) {
    // A listed id is skipped whatever its count, so a used-up item is not refilled.
    if (std::ranges::count(list, id, &Item::id) > 0) continue;
    Item item;
    item.SetNewBuyableData(id);
    item.AddCount(Item::kMaxCount);
    // Going through the setter means that a getter call can reserve a save and, for clothes, raise
    // the GetDress counter once for each item added. With ids 3, 4 and 7 and only 4 listed, two
    // are stored; the next call stores none.
    store(item);
  }
  return list;
}

/// The ids of a master table's items that no shop sells.
template <class Table>
std::vector<int> SpecialIds() {
  std::vector<int> ids;
  for (const auto& [id, item] : Table::Map()) {
    if (item->payType == PaymantType::Special) ids.push_back(id);
  }
  return ids;
}

std::vector<int> ItemIds(const auto& rows) {
  std::vector<int> ids;
  // Rows are taken without a payment filter, unlike in SpecialIds.
  for (const auto& row : rows) ids.push_back(row.ItemId);
  return ids;
}

}  // namespace

// These getters only hand out the stored list and add nothing to it. A reference to an entry must
// not be kept across a setter, since appending may move the entries.
const std::vector<FoodSaveData>& UserData::GetFoodDataList() { return Record().foodDataList; }
const std::vector<ToySaveData>& UserData::GetThrowToyDataList() { return Record().throwToyDataList; }
const std::vector<ToySaveData>& UserData::GetDiscDataList() { return Record().discDataList; }
const std::vector<ToySaveData>& UserData::GetFeatherDataList() { return Record().featherDataList; }
const std::vector<AccesorySaveData>& UserData::GetDressDataList() { return Record().dressDataList; }
const std::vector<AccesorySaveData>& UserData::GetSkirtDataList() { return Record().skirtDataList; }
const std::vector<AccesorySaveData>& UserData::GetNeckAcceDataList() { return Record().neckAcceDataList; }
const std::vector<AccesorySaveData>& UserData::GetHeadAcceDataList() { return Record().headAcceDataList; }
const std::vector<AccesorySaveData>& UserData::GetBodyAcceDataList() { return Record().bodyAcceDataList; }
const std::vector<AccesorySaveData>& UserData::GetGlassAcceDataList() { return Record().glassAcceDataList; }
const std::vector<InteriorSaveData>& UserData::GetInteriorDataList() { return Record().interiorDataList; }
const std::vector<RoomSaveData>& UserData::GetRoomPatternDataList() { return Record().roomPatternDataList; }
const std::vector<RoomSaveData>& UserData::GetRoomThemeDataList() { return Record().roomThemeDataList; }

const std::vector<FoodSaveData>& UserData::GetSpecialFoodDataList() {
  // The ids are gathered afresh on each call, so items new to the master table turn up in an old
  // record too.
  return Complete(Special().specialFoodDataList, SpecialIds<Master::Food>(), &SetSpecialFoodData);
}

const std::vector<AccesorySaveData>& UserData::GetSpecialDressDataList() {
  return Complete(Special().specialDressDataList, SpecialIds<Master::Dress>(), &SetSpecialDressData);
}

const std::vector<AccesorySaveData>& UserData::GetSpecialSkirtDataList() {
  return Complete(Special().specialSkirtDataList, SpecialIds<Master::Skirt>(), &SetSpecialSkirtData);
}

const std::vector<AccesorySaveData>& UserData::GetSpecialNeckAcceDataList() {
  return Complete(Special().specialNeckAcceDataList, SpecialIds<Master::NeckAccesory>(), &SetSpecialNeckAcceData);
}

const std::vector<AccesorySaveData>& UserData::GetSpecialHeadAcceDataList() {
  return Complete(Special().specialHeadAcceDataList, SpecialIds<Master::HeadAccesory>(), &SetSpecialHeadAcceData);
}

const std::vector<AccesorySaveData>& UserData::GetSpecialBodyAcceDataList() {
  return Complete(Special().specialBodyAcceDataList, SpecialIds<Master::BodyAccesory>(), &SetSpecialBodyAcceData);
}

const std::vector<AccesorySaveData>& UserData::GetSpecialGlassAcceDataList() {
  return Complete(Special().specialGlassAcceDataList, SpecialIds<Master::GlassAccesory>(), &SetSpecialGlassAcceData);
}

const std::vector<TrainingSaveData>& UserData::GetTrainingDataList() {
  return Complete(Special().trainingDataList, ItemIds(GameParam::TrainingActionParam().Params()), &SetTrainingData);
}

const std::vector<StencilsShapeSaveData>& UserData::GetStencilsShapeDataList() {
  return Complete(Special().stencilsShapeDataList, ItemIds(GameParam::StencilsShapeData().Params()),
                  &SetStencilsShapeData);
}

void UserData::SetFoodData(FoodSaveData data) {
  ReserveAutoSave();
  // Food skips SetListData: it gets no Counted mark and moves no achievement.
  ReplaceOrAppend(Record().foodDataList, data);
}

// Thrown toys, discs and feathers share one counter, so its goals see their sum.
void UserData::SetThrowToyData(ToySaveData data) { Collect(Record().throwToyDataList, data, AchievementType::GetToy); }

void UserData::SetDiscData(ToySaveData data) { Collect(Record().discDataList, data, AchievementType::GetToy); }

void UserData::SetFeatherData(ToySaveData data) { Collect(Record().featherDataList, data, AchievementType::GetToy); }

// The clothing setters, ordinary and special, all feed the single GetDress counter.
void UserData::SetDressData(AccesorySaveData data) { Collect(Record().dressDataList, data, AchievementType::GetDress); }

void UserData::SetSkirtData(AccesorySaveData data) { Collect(Record().skirtDataList, data, AchievementType::GetDress); }

void UserData::SetNeckAcceData(AccesorySaveData data) {
  Collect(Record().neckAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetHeadAcceData(AccesorySaveData data) {
  Collect(Record().headAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetBodyAcceData(AccesorySaveData data) {
  Collect(Record().bodyAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetGlassAcceData(AccesorySaveData data) {
  Collect(Record().glassAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetInteriorData(InteriorSaveData data) {
  Collect(Record().interiorDataList, data, AchievementType::GetInteria);
}

void UserData::SetRoomPatternData(RoomSaveData data) {
  ReserveAutoSave();
  // Patterns get the Counted mark, but no achievement follows from the result.
  SetListData(Record().roomPatternDataList, data);
}

void UserData::SetRoomThemeData(RoomSaveData data) { SetListData(Record().roomThemeDataList, data); }

void UserData::SetSpecialFoodData(FoodSaveData data) {
  ReserveAutoSave();
  ReplaceOrAppend(Special().specialFoodDataList, data);
}

void UserData::SetSpecialDressData(AccesorySaveData data) {
  // A special item counts as a kind of its own even when an ordinary one has the same id, for the
  // two lists are searched separately.
  Collect(Special().specialDressDataList, data, AchievementType::GetDress);
}

void UserData::SetSpecialSkirtData(AccesorySaveData data) {
  Collect(Special().specialSkirtDataList, data, AchievementType::GetDress);
}

void UserData::SetSpecialNeckAcceData(AccesorySaveData data) {
  Collect(Special().specialNeckAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetSpecialHeadAcceData(AccesorySaveData data) {
  Collect(Special().specialHeadAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetSpecialBodyAcceData(AccesorySaveData data) {
  Collect(Special().specialBodyAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetSpecialGlassAcceData(AccesorySaveData data) {
  Collect(Special().specialGlassAcceDataList, data, AchievementType::GetDress);
}

void UserData::SetTrainingData(TrainingSaveData data) {
  ReserveAutoSave();
  // The Counted mark is set, and no collection achievement is raised.
  SetListData(Special().trainingDataList, data);
}

void UserData::SetStencilsShapeData(StencilsShapeSaveData data) {
  ReserveAutoSave();
  SetListData(Special().stencilsShapeDataList, data);
}

}  // namespace game
