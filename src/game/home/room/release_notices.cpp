#include "game/home/room/release_notices.h"

#include <bit>

#include "engine/core/format.h"
#include "game/save/user/user_data_accessor.h"

namespace game {
namespace {

using Shop = RoomFSM::ShoppingType;

constexpr FeatureTutorial kFoodShop{TutorialType::FoodShop, "TutorialTitle_FoodShop", "SMBI3_1Food", Shop::Food};
constexpr FeatureTutorial kClothShop{TutorialType::ClothShop, "TutorialTitle_ClothShop", "SMBI3_2Clothes", Shop::Dress};
constexpr FeatureTutorial kInteriorShop{TutorialType::InteriorShop, "TutorialTitle_InteriorShop", "SMBI3_4Interior",
                                        Shop::Interior};
constexpr FeatureTutorial kRoomTheme{TutorialType::RoomTheme, "TutorialTitle_RoomTheme", "SMBI4_5Renovation",
                                     RoomFSM::HouseConfType::Theme};

constexpr unsigned kRoomStyleBits = 0b1111;

struct Announcement {
  ContentReleaseFlag release;
  ReleaseNotice notice;
  bool isDue = true;  ///< A shop's first goods are no news: its pages announce those.
  /// News that the notice tells as well: a shop's opening pages show it with whatever it stocks by then, so that
  /// news of the same shop's goods that opened with it would only say again what the pages said.
  ContentReleaseFlag alsoTells = ContentReleaseFlag::None;
};

}  // namespace

std::optional<ReleaseNotice> TakeReleaseNotice(UserDataAccessor& user) {
  using enum ContentReleaseFlag;
  const UserSaveData& record = user.data;
  const bool hasSeveralStyles = std::popcount(static_cast<unsigned>(record.roomThemeFlag) & kRoomStyleBits) > 1;
  const Announcement inOrder[] = {
      {Toy, "ReleaseNotify_Toy"},
      {Feather, "ReleaseNotify_Feather"},
      {Walk, "ReleaseNotify_Walk"},
      {Disc, "ReleaseNotify_Disc"},
      {DiscGame, engine::Format("ReleaseNotify_DiscGame{0:d2}", record.discGameLv)},
      {FoodShopOpen, kFoodShop, true, FoodShopDog | FoodShopCat},
      {FoodShopDog, "ReleaseNotify_FoodShopDog_NewItem", record.foodShopDogLv > 1},
      {FoodShopCat, "ReleaseNotify_FoodShopDog_NewItem", record.foodShopCatLv > 1},
      {ToyShopDog, record.toyShopDogLv > 1 ? "ReleaseNotify_ToyShopDog_NewItem" : "ReleaseNotify_ToyShopDog_Open"},
      {ToyShopCat, "ReleaseNotify_ToyShopCat"},
      {ClothShopOpen, kClothShop, true, DressShop | AccessoryShop},
      {DressShop, "ReleaseNotify_DressShop_NewItem", record.dressShopLv > 1},
      {AccessoryShop, "ReleaseNotify_DressShop_NewItem"},
      {InteriorShopOpen, kInteriorShop, true, Interia},
      {Interia, "ReleaseNotify_Interior_NewItem", record.interiorsShopLv > 1},
      {House, hasSeveralStyles ? ReleaseNotice("ReleaseNotify_Room_Pattern") : kRoomTheme},
  };
  for (const auto& [release, notice, isDue, alsoTells] : inOrder) {
    if (!isDue || !user.IsReleaseContentNotifyYet(release)) continue;
    user.AddReleaseContentNotify(release | (alsoTells & record.contentReleaseFlag));
    return notice;
  }
  return std::nullopt;
}

}  // namespace game
