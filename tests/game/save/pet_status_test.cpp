/*
 * Exercises the rules by which a pet's experience, needs, mood and tastes change. The fixture
 * adopts one pet, overwrites the tuning tables with round numbers and then sets the pet's saved
 * data directly, so that results can be worked out by hand. Calls on the pet are followed by
 * checks on that same data, and time passes only through the minutes handed to the pet.
 */
#include <gmock/gmock.h>

#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/save/save_fixture.h"
#include "game/save/save_listener.h"

namespace game {
namespace {

using enum AnimalMood;
using testing::ElementsAre;

/// A pet without a personality, under round numbers.
class PetStatus : public SaveFixture {
 protected:
  PetStatus() {
    _data.personal = -1;
    // All moods share the range from -50 to 100, so the borders in the tests are the same whatever
    // the mood.
    _tuning.moodMaxValues = {100, 100, 100, 100, 100};
    _tuning.moodMinValues = {-50, -50, -50, -50, -50};
    _tuning.transVeryGoodRatio = 2;
    _tuning.returnVeryGoodMinutes = 60;
    _tuning.transVeryBadMinutes = 600;
  }

  void SetMood(AnimalMood mood, float value) {
    _data.mood = mood;
    _data.moodVal = value;
  }
  std::pair<AnimalMood, float> Mood() const { return {_data.mood, _data.moodVal}; }

  // The order matters: `_data` refers into the pet adopted just above it. The constructor's body
  // sets the tuning only afterwards, so the adoption itself runs under the unchanged values.
  AnimalControlParamSO& _tuning = Editable(GameParam::AnimalControlParam());
  AnimalDataAccessor& _pet = *support::AdoptPet("Mochi");
  AnimalSaveData& _data = _pet.data;
  engine::Object _listener;
};

TEST_F(PetStatus, ExperienceCrossesLevelsWithinTheDailyLimitAndOpensContents) {
  // Of the 40 points the daily limit lets 25 through: 10 for level 2, 10 for level 3, and 5 of the
  // next 100, hence the ratio of 0.05. The second call finds the limit used up.
  Editable(GameParam::LevelTable()).exp = {10, 10, 100};
  auto& release = Editable(GameParam::ContentRelease());
  release.walk = {ContentTarget::Dog, {2, 3}};
  // The pet is a dog, so passing level 2 must not open this one.
  release.feather = {ContentTarget::Cat, {2}};
  _tuning.expLimitPerDay = 25;
  std::vector<int> hearts;
  std::vector<int> records;
  SaveListener::onExpGained.Add(_listener.Bind([&](int, int amount) { hearts.push_back(amount); }));
  SaveListener::onRecordLevel.Add(_listener.Bind([&](int lv, int, Animal) { records.push_back(lv); }));

  _pet.AddExp(40);
  _pet.AddExp(40);
  EXPECT_EQ(_data.lv, 3);
  EXPECT_FLOAT_EQ(_pet.ExpRatio(), 0.05f);
  EXPECT_EQ(_data.walkLv, 1);
  EXPECT_TRUE(UserData::GetUserData().IsReleaseContentNotifyYet(ContentReleaseFlag::Walk));
  EXPECT_FALSE(UserData::GetUserData().IsReleasedContent(ContentReleaseFlag::Feather));
  EXPECT_THAT(records, ElementsAre(2, 3));

  // With the limit lifted, the only thing left to stop the gain is the end of the table, which has
  // three entries while the level is 4. The ratio then reads as full.
  _pet.ResetExpLimit();
  _data.lv = 4;
  _pet.AddExp(5);
  EXPECT_EQ(_data.exp, 0);
  EXPECT_EQ(_pet.ExpRatio(), 1);
  EXPECT_THAT(hearts, ElementsAre(25)) << "none at the limit, and none beyond the table";
}

TEST_F(PetStatus, NeedsFallWithTimeActivityAndTheLastMeal) {
  _tuning.changeFullPerHour = _tuning.changeCleanPerHour = _tuning.changeThirstyPerHour = 0.1f;
  Editable(GameParam::ContentsCorrectParam()) = {{PointActionType::Walk, 2, 1, 1}};
  UserData::PlayingAction = PointActionType::Walk;
  _data.dryFoodCorrectValue = _data.wetFoodCorrectValue = 0.001f;
  _data.dryFoodCorrectMinutes = 30;
  _data.wetFoodCorrectMinutes = 200;

  // The first call only marks the starting point. The second accounts for the 120 minutes in
  // between, which takes the wet food from 200 to 80 minutes; the dry food's 30 run out and stop
  // at 0.
  _pet.CalcTimeParamFromStart(10);
  _pet.CalcTimeParamFromStart(130);
  EXPECT_NEAR(_data.full, 0.4f, 1e-5f);
  EXPECT_NEAR(_data.clean, 0.77f, 1e-5f);
  EXPECT_NEAR(_data.thrirsty, 0.28f, 1e-5f);
  EXPECT_EQ(_data.dryFoodCorrectMinutes, 0);
  EXPECT_EQ(_data.wetFoodCorrectMinutes, 80);

  // After so long an absence thirst stops at its upper end, 1, instead of growing on.
  _pet.CalcTimeParam(100'000, /*atStart=*/true);
  EXPECT_TRUE(_pet.IsHunger() && _pet.IsThirsty());
  EXPECT_EQ(_data.thrirsty, 1);
}

TEST_F(PetStatus, MoodStepsAtItsBorders) {
  struct Case {
    AnimalMood mood;
    float value, add;
    std::pair<AnimalMood, float> expected;
  };
  // Reaching a border is enough to step, and the new mood starts at 0: Normal at 90 plus 10
  // becomes Good. Bad stops at its floor instead of turning VeryBad. Good halts at 100 however
  // much is added, and it takes another gain from there to become VeryGood. The two extreme moods
  // ignore added values.
  const Case cases[] = {{Normal, 0, 30, {Normal, 30}},     {Normal, 90, 10, {Good, 0}},
                        {Normal, 0, -50, {Bad, 0}},        {Bad, 0, -500, {Bad, -50}},
                        {Good, 90, 500, {Good, 100}},      {Good, 100, 1, {VeryGood, 0}},
                        {VeryGood, 0, -99, {VeryGood, 0}}, {VeryBad, 0, 500, {VeryBad, 0}}};
  for (const Case& test : cases) {
    SetMood(test.mood, test.value);
    _pet.AddMoodValue(test.add);
    EXPECT_EQ(Mood(), test.expected) << static_cast<int>(test.mood) << " at " << test.value << " + " << test.add;
  }

  // The table holds the loss of a hated touch as it is to be added.
  _tuning.moodReductTouchHate = -20;
  SetMood(Normal, 10);
  _pet.TouchHatePosition();
  EXPECT_EQ(Mood(), std::pair(Normal, -10.0f));
}

TEST_F(PetStatus, OnlyALongAbsenceMakesAPetVeryBadAndOnlyATouchMendsIt) {
  Editable(GameParam::MoodTableParam()) = {{PointActionType::Food, 0, 10, 3, {1, 1, 1, 1, 1, 1}}};
  SetMood(Bad, 0);
  // Time spent in play does not count as absence, however long, and 599 minutes away fall one
  // short of the 600 that are needed.
  _pet.CalcTimeParam(5000, /*atStart=*/false);
  _pet.CalcTimeParam(599, /*atStart=*/true);
  EXPECT_EQ(_data.mood, Bad);
  _pet.CalcTimeParam(600, /*atStart=*/true);
  // Food leaves a VeryBad pet as it is, although the table has a row for it.
  _pet.AddMoodByAction(PointActionType::Food, 0, 2, 0.5f);
  EXPECT_EQ(_data.mood, VeryBad);

  // The touch has no row in the table, yet it lifts the mood to Normal at 0, from where the same
  // meal counts.
  _pet.AddMoodByAction(PointActionType::Touch, 0, 0, 1);
  _pet.AddMoodByAction(PointActionType::Food, 0, 2, 0.5f);
  EXPECT_EQ(Mood(), std::pair(Normal, 8.0f));  // (1 + 10 + 2 x 3) x 0.5, cut.
}

TEST_F(PetStatus, VeryGoodMoodWearsOff) {
  SetMood(VeryGood, 0);
  _pet.CalcTimeParam(50, false);
  EXPECT_EQ(_data.moodTimer, 50);
  // 50 and 30 minutes add up to 80, past the 60 set in the fixture. The mood falls back to Normal
  // at 0, and the timer is cleared for the next time.
  _pet.CalcTimeParam(30, false);
  EXPECT_EQ(Mood(), std::pair(Normal, 0.0f));
  EXPECT_EQ(_data.moodTimer, 0);
}

TEST_F(PetStatus, TimeRuleEndsWhateverTheRate) {
  // An interval of 0 minutes or a loss of 0 must neither keep the call from returning nor leave an
  // infinity or NaN in the mood. The start at -80 already lies below the floor of -50.
  for (const auto& [loss, minutes] : {std::pair(5, 10), {-5, 10}, {5, 0}, {0, 0}, {0, 10}}) {
    _tuning.moodReductByTime = loss;
    _tuning.moodReductMinutes = minutes;
    SetMood(Bad, -80);
    _pet.CalcTimeParam(300, false);
    EXPECT_TRUE(std::isfinite(_data.moodVal)) << loss << " in " << minutes;
  }
}

TEST_F(PetStatus, FavouriteFoodPallsAndAnUnknownOneOnlyFills) {
  const auto food = Master::Food::Map().front().second;
  _data.favoriteFoodDryWet = food->dryWet;
  _data.favoriteFoodMaterial = food->materialType;
  // Each favourite meal thus counts 4 + 1 = 5. The first leaves the count at 5 and raises the
  // event flag; the second reaches the limit of 10, which resets the count and clears the flag.
  _tuning.addCountEatVeryFavoriteFood = {4, 4};
  std::ranges::fill(_tuning.addCountEatVeryFavoriteFoodStar, 1);
  _tuning.changeFavoriteFoodCount = 10;

  // No food has this id: the pet is filled all the same, but its tastes are not touched.
  _pet.EatFood(-5);
  EXPECT_EQ(_data.full, 1);
  EXPECT_EQ(_pet.FoodFavorite(-5), 0);
  _pet.EatFood(food->id);
  EXPECT_EQ(_data.favoriteFoodCount, 5);
  EXPECT_EQ(_data.eventFlag, AnimalEventFlag::DispVeryFavoriteFood);
  _pet.EatFood(food->id);
  EXPECT_EQ(_data.favoriteFoodCount, 0);
  EXPECT_EQ(_data.eventFlag, AnimalEventFlag::None);
}

TEST_F(PetStatus, TricksInTheCameraModeGrowWithTheLevel) {
  // The pairs sit on both sides of the steps: one more trick from levels 2, 6, 11 and 21.
  for (const auto& [lv, tricks] : {std::pair(1, 1), {2, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {20, 4}, {21, 5}}) {
    _data.lv = lv;
    UserData::GetUserData().ResetAnimalARactionCount();
    EXPECT_EQ(_data.ARactionCount, tricks) << lv;
  }
}

}  // namespace
}  // namespace game
