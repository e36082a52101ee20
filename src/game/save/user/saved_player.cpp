/*
 * Lets the content code ask about the player without knowing `UserData`. `Install` connects the
 * single instance, and each answer is then read from `UserData` at the time of the call, so
 * nothing is cached here. The first coats are there only after a draw, which `DrawFirstCoatIfNew`
 * makes when no user file exists.
 */
#include "game/save/user/saved_player.h"

#include "game/content/download/download_timing.h"
#include "game/save/user/owned_lists.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

std::vector<ContentPlayer::Coat> ToCoats(const UserData::ColorList& colors) {
  std::vector<ContentPlayer::Coat> coats;
  for (const auto& color : colors) coats.push_back({color._animal, color._type_in_animal, color._color_index});
  return coats;
}

/// Whether `inventory` is the one named `name`, which keeps the records of `Table`, and has an entry of that id.
template <class Table>
bool Holds(std::string_view inventory, std::string_view name, std::int32_t id) {
  // The name is compared first, so the list is searched only for the inventory that was asked for.
  return inventory == name && std::ranges::count(OwnedListOf<Table>().get(), id, &FlaggedItem::id) > 0;
}

}  // namespace

void SavedPlayer::Install() {
  // A local static lives until the program ends, so the connected object outlasts its users, and a
  // second call connects the same one.
  static SavedPlayer player;
  Connect(player);
}

void SavedPlayer::DrawFirstCoatIfNew() {
  if (!UserData::ExistsFile()) UserData::LotteryAnimalColorFirst(1);
}

std::vector<ContentPlayer::Coat> SavedPlayer::FirstLotteryCoats() const {
  // Before any draw the result is an empty list.
  return ToCoats(UserData::FirstAnimalColorLotteryResult.value_or(UserData::ColorList()));
}

std::vector<ContentPlayer::Coat> SavedPlayer::OwnedCoats() const { return ToCoats(UserData::GetAnimalColorDataList()); }

bool SavedPlayer::Lists(std::string_view inventory, std::int32_t id) const {
  using Name = AssetBundleDownloadContent;
  // Each line ties a name to its table. A name that is not among them answers false, just like an
  // id that the player lacks.
  return Holds<Master::GlassAccesory>(inventory, Name::ACCESORY_GLASSES, id) ||
         Holds<Master::HeadAccesory>(inventory, Name::ACCESORY_HEAD, id) ||
         Holds<Master::NeckAccesory>(inventory, Name::ACCESORY_NECK, id) ||
         Holds<Master::BodyAccesory>(inventory, Name::ACCESORY_BODY, id) ||
         Holds<Master::Dress>(inventory, Name::ACCESORY_DRESS, id) ||
         Holds<Master::Skirt>(inventory, Name::ACCESORY_SKIRT, id) ||
         Holds<Master::ThrowToy>(inventory, Name::TOY_THROW, id) ||
         Holds<Master::Feather>(inventory, Name::TOY_FEATHER, id) ||
         Holds<Master::Disc>(inventory, Name::TOY_DISC, id) || Holds<Master::Interior>(inventory, Name::INTERIOR, id) ||
         Holds<Master::RoomTheme>(inventory, Name::HOME_THEME, id);
}

std::int32_t SavedPlayer::ActiveRoomThemeId() const {
  const auto room = UserData::GetUserData().GetActiveRoom();
  // Without an active room the default theme is reported, so the caller gets an id in either case.
  return room ? room->roomDataId : SaveLimits::DEFAULT_ROOM_ID;
}

}  // namespace game
