/*
 * Turns a new record level into opened shops, goods on sale and room themes. Each kind of content
 * has a list of levels; the place of the reached level in that list, counted from 1, is the step,
 * which is kept in the save and selects the master records to stock. A release also sets a flag
 * and makes its notice due, and stocking marks the shop's entry in the menu. Room themes keep no
 * step and go by the level alone.
 */
#include "game/progress/release/user_contents.h"

#include <algorithm>
#include <optional>

#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/save/table_lookup.h"
#include "game/save/user/owned_lists.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Flag = ContentReleaseFlag;

constexpr int kRoomModels = 4;

/// The level that content of this target follows. Nothing when the level-up is another kind's.
std::optional<int> LevelFor(ContentTarget target, int lv, int maxLv, Animal lvupAnimal) {
  // Shared content follows the overall record, whichever kind levelled up. Otherwise a cat's
  // level-up yields nothing for a dog's content, and the other way round.
  if (target == ContentTarget::Both) return maxLv;
  const Animal followed = target == ContentTarget::Dog ? Animal::Dog : Animal::Cat;
  return lvupAnimal == followed ? std::optional(lv) : std::nullopt;
}

void Release(UserDataAccessor& user, Flag flag) {
  user.AddReleaseContent(flag);
  // A cleared bit means that the player has still to be told.
  user.data.contentReleaseNotifyFlag &= ~flag;
}

template <class Item>
void AddBuyable(int itemId, OwnedList<Item> owned) {
  const Item* found = FindRow(owned.get(), itemId, &Item::id);
  // Goods already on sale are left untouched, so they are not marked as new a second time.
  if (found && found->IsBuyable()) return;

  // Works on a copy, which `set` writes back. A row that exists keeps its other values; a missing
  // one starts from the defaults.
  Item item = found ? *found : Item();
  item.id = itemId;
  item.FlagOn(ItemFlags::IsNew | ItemFlags::IsBuyable);
  owned.set(item);
}

/// Puts the records of `Table` that `opens` on sale, and marks the shop's entry in the menu.
template <class Table>
void Stock(auto opens, EventFlags menuMark) {
  for (const auto& [id, record] : Table::Map()) {
    if (!opens(*record)) continue;
    AddBuyable(id, OwnedListOf<Table>());
    // Set for every matching record, even one already on sale; with no match the menu stays as it
    // was.
    UserData::GetUserData().AddEventFlag(menuMark);
  }
}

// Here a record's `lv` is a step, not a pet's level. The match is exact: step 3 stocks the records
// of 3 and not those of 1 and 2.
auto OfStep(int step) {
  return [step](const auto& record) { return record.lv == step; };
}

// Foods carry their step in `categoryId` and are also sorted by who eats them.
void StockFoods(Animal eater, int step) {
  const auto opens = [=](const Master::Food::Param& food) {
    return food.targetAnimal == eater && food.categoryId == step;
  };
  Stock<Master::Food>(opens, EventFlags::MenuInfoFoodShop);
}

// Throwing toys suit both kinds; discs are added for dogs only and feathers for cats only.
void StockToys(Animal player, int step) {
  constexpr EventFlags kMark = EventFlags::MenuInfoToyShop;
  Stock<Master::ThrowToy>(OfStep(step), kMark);
  if (player == Animal::Dog) {
    Stock<Master::Disc>(OfStep(step), kMark);
  } else {
    Stock<Master::Feather>(OfStep(step), kMark);
  }
}

void StockClothes(int step) {
  constexpr EventFlags kMark = EventFlags::MenuInfoDressShop;
  Stock<Master::Dress>(OfStep(step), kMark);
  Stock<Master::Skirt>(OfStep(step), kMark);
}

void StockAccessories(int step) {
  constexpr EventFlags kMark = EventFlags::MenuInfoDressShop;
  Stock<Master::HeadAccesory>(OfStep(step), kMark);
  Stock<Master::NeckAccesory>(OfStep(step), kMark);
  Stock<Master::GlassAccesory>(OfStep(step), kMark);
  Stock<Master::BodyAccesory>(OfStep(step), kMark);
}

void StockInteriors(int step) { Stock<Master::Interior>(OfStep(step), EventFlags::MenuInfoInteriorShop); }

// Room n answers to bit n - 1, so room 3 opens with the flag of value 4. The range is tested
// first, so no other id ever reaches the shift.
void StockThemes(RoomThemeFlag themes) {
  const auto opens = [themes](const auto& record) {
    return record.roomId >= 1 && record.roomId <= kRoomModels &&
           engine::HasAny(themes, static_cast<RoomThemeFlag>(1 << (record.roomId - 1)));
  };
  Stock<Master::RoomTheme>(opens, EventFlags::MenuInfoRoomTheme);
  Stock<Master::RoomPattern>(opens, EventFlags::MenuInfoRoomPattern);
}

}  // namespace

void UserContents::ReleaseContents(int lv, int maxLv, Animal lvupAnimal) {
  const ContentReleaseSO& table = GameParam::ContentRelease();
  UserDataAccessor& user = UserData::GetUserData();
  UserSaveData& data = user.data;

  // `step` refers to the save itself, so once this returns true the Stock calls below read the new
  // step from `data`. The first step also releases `opening`, which stands for the shop as a
  // whole; the dog's and the cat's food shop share one such flag.
  const auto rises = [&](const LvContent& line, int& step, Flag flag, Flag opening = Flag::None) {
    if (!IsReleaseLv(line.target, line.lv, lv, maxLv, lvupAnimal, step, user, flag)) return false;
    if (step == 1) Release(user, opening);
    return true;
  };

  if (rises(table.discGame, data.discGameLv, Flag::DiscGame)) UserData::ReserveAutoSave();
  if (rises(table.foodShopDog, data.foodShopDogLv, Flag::FoodShopDog, Flag::FoodShopOpen))
    StockFoods(Animal::Dog, data.foodShopDogLv);
  if (rises(table.foodShopCat, data.foodShopCatLv, Flag::FoodShopCat, Flag::FoodShopOpen))
    StockFoods(Animal::Cat, data.foodShopCatLv);
  if (rises(table.toyShopDog, data.toyShopDogLv, Flag::ToyShopDog)) StockToys(Animal::Dog, data.toyShopDogLv);
  if (rises(table.toyShopCat, data.toyShopCatLv, Flag::ToyShopCat)) StockToys(Animal::Cat, data.toyShopCatLv);
  if (rises(table.dressShop, data.dressShopLv, Flag::DressShop, Flag::ClothShopOpen)) StockClothes(data.dressShopLv);
  if (rises(table.accesoryShop, data.accessoryShopLv, Flag::AccessoryShop)) StockAccessories(data.accessoryShopLv);
  if (rises(table.interiaShop, data.interiorsShopLv, Flag::Interia, Flag::InteriorShopOpen))
    StockInteriors(data.interiorsShopLv);

  RoomThemeFlag themes{};
  if (IsReleaseHouseTheme(table.houseTheme.target, table.houseTheme.list, lv, maxLv, lvupAnimal, themes)) {
    StockThemes(themes);
    Release(user, Flag::House);
  }
}

bool UserContents::IsReleaseLv(ContentTarget target, std::span<const std::int32_t> lvList, int lv, int maxLv,
                               Animal lvupAnimal, int& contentLv, UserDataAccessor& userData, Flag releaseFlag) {
  // No level at all is handled like a level missing from the list: both end at `end()` and change
  // nothing.
  const std::optional<int> level = LevelFor(target, lv, maxLv, lvupAnimal);
  const auto entry = level ? std::ranges::find(lvList, *level) : lvList.end();
  if (entry == lvList.end()) return false;

  // With the list {3, 7, 12}, level 7 lies at index 1 and gives step 2, while level 8 gives none.
  // A disc game already at step 3 refuses step 2; other content refuses only the step it already
  // has.
  const int step = static_cast<int>(entry - lvList.begin()) + 1;
  // Victories open competition classes too, and a class that was won stays open.
  if (releaseFlag == Flag::DiscGame ? contentLv >= step : contentLv == step) return false;
  contentLv = step;
  Release(userData, releaseFlag);
  return true;
}

bool UserContents::IsReleaseHouseTheme(ContentTarget target, std::span<const HouseThemeContent::Param> list, int lv,
                                       int maxLv, Animal lvupAnimal, RoomThemeFlag& themes) {
  const std::optional<int> level = LevelFor(target, lv, maxLv, lvupAnimal);
  themes = RoomThemeFlag::None;
  for (const HouseThemeContent::Param& entry : list) {
    // An empty `level` equals no number, so the wrong kind of pet opens nothing. Several lines may
    // share a level, and their themes are joined.
    if (entry.lv == level) themes |= entry.theme;
  }
  return themes != RoomThemeFlag::None;
}

}  // namespace game
