/*
 * Releases contents at levels read from the game's own parameters and looks for the outcome in the
 * user data. The tests cover food put on sale, pending notices, the patterns of a room and the
 * class of the disc game. What the player already holds must survive a release.
 */
#include "game/progress/release/user_contents.h"

#include <algorithm>

#include "game/content/master/master.h"
#include "game/progress/progress_stage.h"

namespace game {
namespace {

using ContentRelease = ProgressStage;

TEST_F(ContentRelease, EachStepPutsItsOwnGoodsOnSaleAndKeepsWhatIsOwned) {
  const int secondStep = GameParam::ContentRelease().foodShopDog.lv[1];
  constexpr int kSecondGradeFood = 9;
  UserData::SetFoodData({kSecondGradeFood, 3});
  // With every bit set no notice is pending, so the release must clear the bit of FoodShopDog and
  // leave that of FoodShopOpen.
  User().contentReleaseNotifyFlag = ~ContentReleaseFlag::None;

  // A cat that reaches the level must not advance the dogs' shop.
  UserContents::ReleaseContents(secondStep, secondStep, Animal::Cat);
  EXPECT_EQ(User().foodShopDogLv, 1);
  UserContents::ReleaseContents(secondStep, secondStep, Animal::Dog);
  EXPECT_EQ(User().foodShopDogLv, 2);
  EXPECT_TRUE(UserData::GetUserData().IsReleaseContentNotifyYet(ContentReleaseFlag::FoodShopDog));
  EXPECT_FALSE(UserData::GetUserData().IsReleaseContentNotifyYet(ContentReleaseFlag::FoodShopOpen));

  for (const auto& [id, food] : Master::Food::Map()) {
    const auto owned = std::ranges::find(User().foodDataList, id, &FoodSaveData::GetId);
    const bool onSale = food->targetAnimal == Animal::Dog && food->categoryId <= 2;
    ASSERT_EQ(owned != User().foodDataList.end() && owned->IsBuyable(), onSale) << id;
    if (onSale) {
      // Food 9 keeps its 3 pieces; the other foods on sale come in with none.
      EXPECT_EQ(owned->count, id == kSecondGradeFood ? 3 : 0);
    }
  }
}

TEST_F(ContentRelease, AThemeBringsItsPatterns) {
  const auto& nordic = GameParam::ContentRelease().houseTheme.list[1];
  UserContents::ReleaseContents(nordic.lv, nordic.lv, Animal::Dog);

  EXPECT_TRUE(UserData::GetUserData().IsReleaseContentNotifyYet(ContentReleaseFlag::House));
  for (const auto& [id, pattern] : Master::RoomPattern::Map()) {
    const auto known = std::ranges::find(User().roomPatternDataList, id, &RoomSaveData::GetId);
    EXPECT_EQ(known != User().roomPatternDataList.end() && known->IsNew(), pattern->roomId == 2) << id;
  }
}

TEST_F(ContentRelease, ALevelUpNeverLocksAClassThatWasWon) {
  const int level = GameParam::ContentRelease().discGame.lv[0];
  // From 0 the step raises the class to 1. From 3 it must stay at 3, where a plain assignment
  // would drop it to 1.
  for (const auto& [before, after] : {std::pair(0, 1), std::pair(3, 3)}) {
    User().discGameLv = before;
    UserContents::ReleaseContents(level, level, Animal::Dog);
    EXPECT_EQ(User().discGameLv, after);
  }
}

}  // namespace
}  // namespace game
