#include "game/save/user/saved_player.h"

#include "game/content/download/download_timing.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

std::vector<ContentPlayer::Coat> ToCoats(const UserData::ColorList& colors) {
  std::vector<ContentPlayer::Coat> coats;
  for (const auto& color : colors) coats.push_back({color._animal, color._type_in_animal, color._color_index});
  return coats;
}

}  // namespace

void SavedPlayer::Install() {
  static SavedPlayer player;
  Connect(player);
}

void SavedPlayer::DrawFirstCoatIfNew() {
  if (!UserData::ExistsFile()) UserData::LotteryAnimalColorFirst(1);
}

std::vector<ContentPlayer::Coat> SavedPlayer::FirstLotteryCoats() const {
  return ToCoats(UserData::FirstAnimalColorLotteryResult.value_or(UserData::ColorList()));
}

std::vector<ContentPlayer::Coat> SavedPlayer::OwnedCoats() const { return ToCoats(UserData::GetAnimalColorDataList()); }

bool SavedPlayer::Lists(std::string_view inventory, std::int32_t id) const {
  using Name = AssetBundleDownloadContent;
  const auto holds = [inventory, id](std::string_view name, const auto& list) {
    return inventory == name && std::ranges::count(list, id, &FlaggedItem::id) > 0;
  };
  return holds(Name::ACCESORY_GLASSES, UserData::GetGlassAcceDataList()) ||
         holds(Name::ACCESORY_HEAD, UserData::GetHeadAcceDataList()) ||
         holds(Name::ACCESORY_NECK, UserData::GetNeckAcceDataList()) ||
         holds(Name::ACCESORY_BODY, UserData::GetBodyAcceDataList()) ||
         holds(Name::ACCESORY_DRESS, UserData::GetDressDataList()) ||
         holds(Name::ACCESORY_SKIRT, UserData::GetSkirtDataList()) ||
         holds(Name::TOY_THROW, UserData::GetThrowToyDataList()) ||
         holds(Name::TOY_FEATHER, UserData::GetFeatherDataList()) ||
         holds(Name::TOY_DISC, UserData::GetDiscDataList()) || holds(Name::INTERIOR, UserData::GetInteriorDataList()) ||
         holds(Name::HOME_THEME, UserData::GetRoomThemeDataList());
}

std::int32_t SavedPlayer::ActiveRoomThemeId() const {
  const auto room = UserData::GetUserData().GetActiveRoom();
  return room ? room->roomDataId : SaveLimits::DEFAULT_ROOM_ID;
}

}  // namespace game
