/*
 * Gives a pet its starting status, stores who it is, draws its tastes at random and states which
 * values a record may hold. `SetPersonalData` writes the identity first and then makes the draws,
 * while `SetDefault` resets the status and leaves the identity alone. The two overlap in the touch
 * and brushing nodes, so their order matters. `Validate` covers the kind and breed, without which
 * the record makes no sense, and `Limits` gives the ranges of the other fields that have one.
 */
#include "game/save/records/animal_save_data.h"

#include <bit>
#include <limits>

#include "game/content/params/game_param.h"
#include "game/foundation/util/app_utils.h"
#include "game/save/records/save_limits.h"
#include "game/save/stream/value_checks.h"

namespace game {

// `moodVal`, `moodTimer` and `expLimit` are not touched here, so they are zero afterwards only if
// they were before, as in a new record.
void AnimalSaveData::SetDefault() {
  constexpr float kFullness = 0.8f;
  // Written as bits because the literal `0.2f` is 0x3E4CCCCD, which differs in the last bit.
  constexpr auto kThirst = std::bit_cast<float>(0x3E4CCCCC);  // One step below 0.2.

  mood = AnimalMood::Normal;
  full = kFullness;
  clean = 1;
  thrirsty = kThirst;
  lv = 1;
  exp = touchLv = discLv = walkLv = toyLv = featherLv = 0;
  performanceFlag = performanceNotifyFlag = AnimalPerformanceFlag::None;
  actionRejectCount = favoriteFoodCount = 0;
  // With no minutes left a meal has no effect, whatever its value.
  dryFoodCorrectMinutes = wetFoodCorrectMinutes = 0;
  dryFoodCorrectValue = wetFoodCorrectValue = 0;
  // This wipes touch and brushing tastes set earlier, whereas the tastes in food, toys and
  // feathers survive.
  favoriteTouchNode = hateTouchNode = favoriteBrushingNode = hateBrushingNode = AnimalTouchNode::None;
  ResetAccesories();
  eventFlag = AnimalEventFlag::None;
  stencilData.SetDefault();
  ARactionCount = 1;
}

// The empty mark is -1, not 0, so a zeroed record does not count as undressed until this has run.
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
  // Drawn last: the table gets the whole record, with the identity already in place.
  GameParam::AnimalTouchFavoriteTableParam().Lot(*this);
}

void AnimalSaveData::UpdateFavoriteFoodParam() {
  using enum FoodMaterialType;
  // Form and material are drawn separately, which gives 2 * 4 = 8 pairings, and the new one may
  // equal the old. `EatFood` comes here too, when the pet tires of its favourite.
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
  // Independent of the draw for throw toys, so a pet may like scent in one and sound in the other.
  favoriteFeatherFeature = AppUtils::RandomValue(std::array{Scent, Simple, Sound});
  favoriteFeatherAction = AppUtils::RandomValue(std::array{Normal, Rapid, Slow, Vertical});
}

void AnimalSaveData::Validate() const {
  // The highest breeds accepted. One added behind them is refused until these move along.
  constexpr int kLastDog = static_cast<int>(DogType::GermanShepherd);
  constexpr int kLastCat = static_cast<int>(CatType::AmericanShorthair);
  // The animal must be checked first, because the next line takes anything but a dog for a cat.
  RequireRange(animal, Animal::Dog, Animal::Cat, "A pet's animal");
  RequireRange(typeInAnimal, 0, animal == Animal::Dog ? kLastDog : kLastCat, "A pet's typeInAnimal");
}

void AnimalSaveData::Limits(AnimalSaveData& self, FieldLimiter& limit) {
  constexpr float kMostFloat = std::numeric_limits<float>::max();
  // Steps count from 0, so five steps end at 4.
  constexpr int kLastStep = SaveLimits::PLAY_STEP_CNT - 1;
  constexpr int kTally = SaveLimits::TALLY_MAX;
  limit(self.sex, Sex::Male, Sex::Female, Sex::Male);
  limit(self.character, AnimalCharacter::Fine, AnimalCharacter::Honest, AnimalCharacter::Fine);
  limit(self.characterDetail, AnimalCharacterDetail::Fine0, AnimalCharacterDetail::Honest2,
        AnimalCharacterDetail::Fine0);

  limit(self.mood, AnimalMood::Min, AnimalMood::Max, AnimalMood::Normal);
  // Every finite value is in range; only infinities and NaN fall outside.
  limit(self.moodVal, -kMostFloat, kMostFloat, 0.0f);
  for (float* need : {&self.full, &self.clean, &self.thrirsty}) limit(*need, 0.0f, 1.0f);

  limit(self.lv, 1, SaveLimits::PET_LV_MAX);
  limit(self.exp, 0, SaveLimits::PET_EXP_MAX);
  limit(self.expLimit, 0, SaveLimits::PET_EXP_MAX);
  for (int* step : {&self.touchLv, &self.discLv, &self.walkLv, &self.toyLv, &self.featherLv})
    limit(*step, 0, kLastStep);

  limit(self.moodTimer, 0, kTally);
  limit(self.actionRejectCount, 0, kTally);
  limit(self.favoriteFoodCount, 0, kTally);
  // The ends follow the order of the enum, not that of the draw, so Beef and Fish must lie between
  // these two.
  limit(self.favoriteFoodMaterial, FoodMaterialType::Chicken, FoodMaterialType::Mix, FoodMaterialType::Chicken);
  limit(self.favoriteFoodDryWet, FoodDryWet::Dry, FoodDryWet::Wet, FoodDryWet::Dry);
  // The lower bound matters to `SpendMealMinutes`: with -5 minutes left it would use -5 and
  // reverse the meal's effect.
  limit(self.dryFoodCorrectMinutes, 0, kTally);
  limit(self.wetFoodCorrectMinutes, 0, kTally);
  limit(self.dryFoodCorrectValue, 0.0f, kMostFloat, 0.0f);
  limit(self.wetFoodCorrectValue, 0.0f, kMostFloat, 0.0f);

  for (AnimalTouchNode* node :
       {&self.favoriteTouchNode, &self.hateTouchNode, &self.favoriteBrushingNode, &self.hateBrushingNode}) {
    limit(*node, AnimalTouchNode::None, AnimalTouchNode::belly, AnimalTouchNode::None);
  }
  limit(self.favoriteToyType, ThrowToyType::Ball, ThrowToyType::Bone, ThrowToyType::Ball);
  limit(self.favoriteToyFeature, ToyFeature::Simple, ToyFeature::Scent, ToyFeature::Simple);
  limit(self.favoriteToyThrow, ToyThrowType::Normal, ToyThrowType::High, ToyThrowType::Normal);
  limit(self.favoriteFeatherFeature, ToyFeature::Simple, ToyFeature::Scent, ToyFeature::Simple);
  limit(self.favoriteFeatherAction, FeatherActionType::Normal, FeatherActionType::Vertical, FeatherActionType::Normal);

  // Only the empty mark and non-negative numbers are in range. Whether an item with that id exists
  // is not checked here.
  for (int& worn : self.accesories) limit(worn, -1, std::numeric_limits<int>::max(), -1);
  limit(self.ARactionCount, 0, SaveLimits::AR_ACTION_MAX);
}

}  // namespace game
