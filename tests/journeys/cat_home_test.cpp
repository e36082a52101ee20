#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/content/master/master.h"
#include "game/save/pet/animal_data_accessor.h"
#include "support/baked_content.h"
#include "support/played_profile.h"

namespace {

using namespace game;

constexpr int kWornWand = 1;  ///< The feather wand, which wears.
constexpr int kUsesLeft = 2;

/// The home that feather play starts from: a cat, cared for until the feather wand is on the menu, and a feather wand
/// two swats from breaking beside the foxtail that never wears. The kennel offers no cats, so only a save brings one;
/// this one is written by the game's own rules and files, into the folder that `JOURNEY_HOME` names when it is set.
TEST(JourneyHomes, ACatsHomeHoldsTheCatAndAWornWand) {
  const support::BakedContent content;
  support::BeginJourneyHome();

  const auto cat = support::PlayProfile({.name = "Tama", .cat = CatType::Mike, .days = 4});
  UserData::SetFeatherData(ToySaveData(kWornWand, 1, kUsesLeft));
  ASSERT_TRUE(support::SaveProfile());

  ASSERT_EQ(support::LoadProfile(), SaveData::UserDataLoadSource::MainFile);
  const auto loaded = UserData::GetAnimalData(UserData::GetInRoomAnimalIds().front());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->data.animal, Animal::Cat);
  for (const ContentReleaseFlag release :
       {ContentReleaseFlag::Feather, ContentReleaseFlag::ToyShopCat, ContentReleaseFlag::FoodShopCat}) {
    EXPECT_TRUE(engine::HasAny(UserData::GetUserData().data.contentReleaseFlag, release))
        << "a cat of level " << loaded->data.lv << " has not yet been offered " << engine::EnumName(release);
  }
  // The food shop sells the cat foods of each step that the cat has reached, and nothing for a dog.
  const int foodStep = UserData::GetUserData().data.foodShopCatLv;
  EXPECT_GE(foodStep, 1);
  std::vector<int> onSale, catFoods;
  for (const FoodSaveData& food : UserData::GetFoodDataList()) {
    if (food.IsBuyable()) onSale.push_back(food.id);
  }
  for (const auto& [id, food] : Master::Food::Map()) {
    if (food->targetAnimal == Animal::Cat && food->categoryId <= foodStep) catFoods.push_back(id);
  }
  std::ranges::sort(onSale);
  std::ranges::sort(catFoods);
  EXPECT_FALSE(catFoods.empty());
  EXPECT_EQ(onSale, catFoods);

  const auto& feathers = UserData::GetFeatherDataList();
  const auto worn = std::ranges::find(feathers, kWornWand, &ToySaveData::id);
  ASSERT_NE(worn, feathers.end());
  EXPECT_EQ(worn->durable, kUsesLeft);
}

}  // namespace
