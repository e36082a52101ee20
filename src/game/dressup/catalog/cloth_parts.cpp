/*
 * Describes the six shelves as data, so that screens can treat clothes of different master tables
 * alike. Small templates turn each table into plain function pointers of one common signature, and
 * a shelf is that set of pointers with its slot and tabs. The array is built on the first call of
 * Of and lives until the program ends, so references to a shelf stay valid.
 */
#include "game/dressup/catalog/cloth_parts.h"

#include "game/content/master/master.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/owned_lists.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// Gives every table's lookup the same return type, as the shelf's `find` pointer needs.
template <class Table>
std::shared_ptr<const IMasterAccesoryParam> FindIn(int id) {
  return Table::GetParam(id);
}

// The shelf stores functions and not lists, so each call of `owned` or `special` asks the user
// data anew.
template <class Table>
ClothShelf ShelfOf(AccesoryPosition slot, ClothShelf::Inventory special, std::vector<ClothShelf::Tab> tabs) {
  constexpr OwnedList<AccesorySaveData> owned = OwnedListOf<Table>();
  return {slot, owned.get, special, owned.set, FindIn<Table>, std::move(tabs)};
}

ClothShelf::Tab TabOf(const char* titleId, auto kind) { return {titleId, static_cast<int>(kind)}; }

}  // namespace

// The part's value is the index into the array, so the entries must stand in the order of
// ClothPart. Within a shelf, a tab's place in its list is the number that IsUnderTab takes.
const ClothShelf& ClothShelf::Of(ClothPart part) {
  using Head = HeadAccesoryAccesoryType;
  using Glass = GlassAccesoryType;
  using Neck = NeckAccesoryType;

  // clang-format off
  static const ClothShelf shelves[kClothParts] = {
      ShelfOf<Master::Dress>(AccesoryPosition::Dress, UserData::GetSpecialDressDataList,
       {{"Clothes_Category50"}, TabOf("Clothes_Category51", DressType::Sleeveless),
        TabOf("Clothes_Category52", DressType::Hood), TabOf("Clothes_Category53", DressType::Unique)}),

      ShelfOf<Master::Skirt>(AccesoryPosition::Skirt, UserData::GetSpecialSkirtDataList,
       {{"Clothes_Category40"}}),

      ShelfOf<Master::HeadAccesory>(AccesoryPosition::Head, UserData::GetSpecialHeadAcceDataList,
       {{"Clothes_Category30"}, TabOf("Clothes_Category31", Head::Cap), TabOf("Clothes_Category32", Head::Headband),
        TabOf("Clothes_Category33", Head::Crown), TabOf("Clothes_Category34", Head::Unique)}),

      ShelfOf<Master::GlassAccesory>(AccesoryPosition::Glass, UserData::GetSpecialGlassAcceDataList,
       {{"Clothes_Category20"}, TabOf("Clothes_Category21", Glass::Sunglasses),
        TabOf("Clothes_Category22", Glass::Glasses), TabOf("Clothes_Category23", Glass::Nose)}),

      // Collars have no tab of their own.
      ShelfOf<Master::NeckAccesory>(AccesoryPosition::Neck, UserData::GetSpecialNeckAcceDataList,
       {{"Clothes_Category10"}, TabOf("Clothes_Category11", Neck::Neck),
        TabOf("Clothes_Category12", Neck::Bandana), TabOf("Clothes_Category14", Neck::Unique)}),

      ShelfOf<Master::BodyAccesory>(AccesoryPosition::Back, UserData::GetSpecialBodyAcceDataList,
       {{"Clothes_Category00"}}),
  };
  // clang-format on
  return shelves[static_cast<int>(part)];
}

// Title i belongs to tabs[i], so the two must not be sorted or filtered apart.
std::vector<std::string> ClothShelf::TabTitles() const {
  std::vector<std::string> titles;
  for (const Tab& tab : tabs) titles.push_back(TextData::GetText(tab.titleId));
  return titles;
}

// On the neck shelf tab 2 takes only bandanas, while a kind without a tab shows under tab 0 alone.
// A tab past the end matches nothing; a negative one must not be passed.
bool ClothShelf::IsUnderTab(int typeIndex, int tab) const {
  return tab == 0 || (tab < std::ssize(tabs) && tabs[tab].typeIndex == typeIndex);
}

}  // namespace game
