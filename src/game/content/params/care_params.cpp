/*
 * Binds the care tables to their columns. The mood and activity tables are lists of rows, so only
 * their row types are declared here, while the control asset is a single set of values with its
 * own `Declare`.
 */
#include "game/content/params/care_params.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(MoodTableParamSO);
ENGINE_DATA_ASSET(ContentsCorrectParamSO);
ENGINE_DATA_ASSET(AnimalControlParamSO);

void MoodTableParam::Declare(engine::Fields& f) {
  f("type", type);
  f("param0", param0);
  f("basePoint", basePoint);
  f("likePoint", likePoint);
  f("full", full);
  f("thirsty", thirsty);
  f("clean", clean);
}

void ContentsCorrectParam::Declare(engine::Fields& f) {
  f("type", type);
  f("full", full);
  f("thirsty", thirsty);
  f("clean", clean);
}

void AnimalControlParamSO::Declare(engine::Fields& f) {
  f("changeFullPerHour", changeFullPerHour);
  f("changeCleanPerHour", changeCleanPerHour);
  f("changeThirstyPerHour", changeThirstyPerHour);
  f("veryBadReleaseRatio", veryBadReleaseRatio);
  // Stored with its sign, unlike the next value, which is a loss: -5 here and 5 there both lower
  // the mood by 5.
  f("moodReductTouchHate", moodReductTouchHate);
  f("moodReductByTime", moodReductByTime);
  f("moodReductMinutes", moodReductMinutes);
  f("moodMaxValues", moodMaxValues);
  f("moodMinValues", moodMinValues);
  f("moodExpCorrect", moodExpCorrect);
  f("transVeryBadMinutes", transVeryBadMinutes);
  f("transVeryGoodRatio", transVeryGoodRatio);
  f("returnVeryGoodMinutes", returnVeryGoodMinutes);
  f("changeFavoriteFoodCount", changeFavoriteFoodCount);
  f("addCountEatFavoriteFood", addCountEatFavoriteFood);
  f("addCountEatFavoriteFoodStar", addCountEatFavoriteFoodStar);
  f("addCountEatVeryFavoriteFood", addCountEatVeryFavoriteFood);
  f("addCountEatVeryFavoriteFoodStar", addCountEatVeryFavoriteFoodStar);
  f("dirtyInGrass", dirtyInGrass);
  f("dirtyInPuddle", dirtyInPuddle);
  f("foodEffectValues", foodEffectValues);
  f("foodEffectMinutes", foodEffectMinutes);
  // With borders 0.2, 0.5 and 1, a value of 0.5 is level 1 and 0.6 is level 2.
  f("fullLvBorder", fullLvBorder);
  f("cleanLvBorder", cleanLvBorder);
  // Thirst runs the other way: a thirst of 0.9 is compared as 0.1, near the worst level.
  f("thirstyLvBorder", thirstyLvBorder);
  f("depositPoints", depositPoints);
  f("toiletMinutesAfterMeal", toiletMinutesAfterMeal);
  f("toiletMinutesAfterClean", toiletMinutesAfterClean);
  f("expLimitPerDay", expLimitPerDay);
}

}  // namespace game
