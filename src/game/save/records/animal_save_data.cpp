#include "game/save/records/animal_save_data.h"

#include <bit>
#include <limits>

#include "game/content/params/game_param.h"
#include "game/foundation/util/app_utils.h"
#include "game/save/records/save_limits.h"
#include "game/save/stream/value_checks.h"

namespace game {

void AnimalSaveData::SetDefault() {
  constexpr float kFullness = 0.8f;
  constexpr auto kThirst = std::bit_cast<float>(0x3E4CCCCC);  // One step below 0.2.

  mood = AnimalMood::Normal;
  full = kFullness;
  clean = 1;
  thrirsty = kThirst;
  lv = 1;
  exp = touchLv = discLv = walkLv = toyLv = featherLv = 0;
  performanceFlag = performanceNotifyFlag = AnimalPerformanceFlag::None;
  actionRejectCount = favoriteFoodCount = 0;
  dryFoodCorrectMinutes = wetFoodCorrectMinutes = 0;
  dryFoodCorrectValue = wetFoodCorrectValue = 0;
  favoriteTouchNode = hateTouchNode = favoriteBrushingNode = hateBrushingNode = AnimalTouchNode::None;
  ResetAccesories();
  eventFlag = AnimalEventFlag::None;
  stencilData.SetDefault();
  ARactionCount = 1;
}

void AnimalSaveData::ResetAccesories() { accesories.fill(-1); }

void AnimalSaveData::SetPersonalData(std::string newName, Animal newAnimal, int newTypeInAnimal, int newColor,
                                     Sex newSex, AnimalCharacter newCharacter, AnimalCharacterDetail newCharacterDetail,
                                     int newPersonal, int newVoiceIndex) {
  name = std::move(newName);
  animal = newAnimal;
  typeInAnimal = newTypeInAnimal;
  color = newColor;
  sex = newSex;
  character = newCharacter;
  characterDetail = newCharacterDetail;
  personal = newPersonal;
  voiceIndex = newVoiceIndex;
  UpdateFavoriteFoodParam();
  UpdateFavoriteToyParam();
  UpdateFavoriteFeatherParam();
  GameParam::AnimalTouchFavoriteTableParam().Lot(*this);
}

void AnimalSaveData::UpdateFavoriteFoodParam() {
  using enum FoodMaterialType;
  favoriteFoodDryWet = AppUtils::RandomValue(std::array{FoodDryWet::Dry, FoodDryWet::Wet});
  favoriteFoodMaterial = AppUtils::RandomValue(std::array{Beef, Chicken, Fish, Mix});
}

void AnimalSaveData::UpdateFavoriteToyParam() {
  using enum ToyFeature;
  favoriteToyType = AppUtils::RandomValue(std::array{ThrowToyType::Ball, ThrowToyType::Bone});
  favoriteToyFeature = AppUtils::RandomValue(std::array{Scent, Simple, Sound});
  favoriteToyThrow = AppUtils::RandomValue(std::array{ToyThrowType::High, ToyThrowType::Normal});
}

void AnimalSaveData::UpdateFavoriteFeatherParam() {
  using enum ToyFeature;
  using enum FeatherActionType;
  favoriteFeatherFeature = AppUtils::RandomValue(std::array{Scent, Simple, Sound});
  favoriteFeatherAction = AppUtils::RandomValue(std::array{Normal, Rapid, Slow, Vertical});
}

void AnimalSaveData::Validate() const {
  constexpr int kLastDog = static_cast<int>(DogType::GermanShepherd);
  constexpr int kLastCat = static_cast<int>(CatType::AmericanShorthair);
  RequireRange(animal, Animal::Dog, Animal::Cat, "A pet's animal");
  RequireRange(typeInAnimal, 0, animal == Animal::Dog ? kLastDog : kLastCat, "A pet's typeInAnimal");
  RequireRange(sex, Sex::Male, Sex::Female, "A pet's sex");
  RequireRange(character, AnimalCharacter::Fine, AnimalCharacter::Honest, "A pet's character");
  RequireRange(mood, AnimalMood::Min, AnimalMood::Max, "A pet's mood");
  RequireRange(lv, 1, std::numeric_limits<int>::max(), "A pet's lv");
  RequireRange(exp, 0, SaveLimits::PET_EXP_MAX, "A pet's exp");
  RequireRange(expLimit, 0, SaveLimits::PET_EXP_MAX, "A pet's expLimit");
}

}  // namespace game
