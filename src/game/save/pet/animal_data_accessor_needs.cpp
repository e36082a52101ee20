// Fullness, cleanliness and thirst, and the meals that answer them.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/save/clock_span.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr auto kMinutesPerHour = static_cast<float>(ClockSpan::kMinutesPerHour);

/// For an activity without a row of its own.
const ContentsCorrectParam DEFAULT_CONTENTS_CORRECT{.full = 1, .thirsty = 1, .clean = 1};

const AnimalControlParamSO& Tuning() { return GameParam::AnimalControlParam(); }

/// The index of the first border that the value does not exceed.
int NeedLevel(const std::vector<float>& borders, float value) {
  // The result runs from 0 to `borders.size()`, the latter when the value exceeds every border.
  // The borders must ascend for the index to work as a level. A value equal to a border stays in
  // the lower level: with borders 0.25 and 0.5, a value of 0.5 gives 1 and 0.6 gives 2.
  const auto found = std::ranges::find_if(borders, [value](float border) { return border >= value; });
  return static_cast<int>(found - borders.begin());
}

// Both bounds hold however large the step is, so a long absence ends at exactly 0 or 1. The save
// is reserved even when the clamp leaves the value as it was.
void ChangeNeed(float& need, float add) {
  UserData::ReserveAutoSave();
  need = std::clamp(need + add, 0.0f, 1.0f);
}

/// Uses up to `minutes` of what is left of a meal's effect, and answers how many it used.
float SpendMealMinutes(int& left, std::int64_t minutes) {
  // The minimum is taken in 64 bits, so a very long span is not cut short, and the result then
  // fits an int because it is at most `left`. With 90 minutes passed and 30 left, it uses 30 and
  // leaves 0.
  const std::int64_t spent = std::min<std::int64_t>(minutes, left);
  left -= static_cast<int>(spent);
  return static_cast<float>(spent);
}

const ContentsCorrectParam& ActivityFactors() {
  // The activity is read at the moment of the call, so a whole span is charged at the factors of
  // what the player is doing when it is settled.
  const auto* row = FindRow(GameParam::ContentsCorrectParam(), [](const ContentsCorrectParam& candidate) {
    return candidate.type == UserData::PlayingAction;
  });
  return row ? *row : DEFAULT_CONTENTS_CORRECT;
}

}  // namespace

int AnimalDataAccessor::FullLv() const { return NeedLevel(Tuning().fullLvBorder, data.full); }
int AnimalDataAccessor::CleanLv() const { return NeedLevel(Tuning().cleanLvBorder, data.clean); }
// Thirst runs the other way from the other two needs, so it is turned round before the lookup: a
// thirst of 0.2 is looked up as 0.8, and a high level means a well-watered pet.
int AnimalDataAccessor::InvertThirstyLv() const { return NeedLevel(Tuning().thirstyLvBorder, 1 - data.thrirsty); }

void AnimalDataAccessor::AddFull(float add) { ChangeNeed(data.full, add); }
void AnimalDataAccessor::AddClean(float add) { ChangeNeed(data.clean, add); }
void AnimalDataAccessor::AddThrirsty(float add) { ChangeNeed(data.thrirsty, add); }

void AnimalDataAccessor::CalcTimeParamFromStart(std::int64_t minutesSinceStart) {
  // The argument is a running total, and -1 marks that no total has been seen yet. The first call
  // therefore only sets the baseline; totals of 10 and then 13 pass 3 minutes.
  if (_prevDiffMin != -1) CalcTimeParam(minutesSinceStart - _prevDiffMin, false);
  _prevDiffMin = minutesSinceStart;
}

void AnimalDataAccessor::CalcTimeParam(std::int64_t minutes, bool atStart) {
  // This also drops a negative span, which would otherwise feed and wash the pet.
  if (minutes < 1) return;
  engine::LogInfo("{0} Time passes {1} minutes.", data.name, minutes);
  PassTimeOnNeeds(minutes);
  PassTimeOnMood(minutes, atStart);
}

void AnimalDataAccessor::PassTimeOnNeeds(std::int64_t minutes) {
  const auto personality = Master::AnimalPersonality::GetParam(data.personal);
  const ContentsCorrectParam& activity = ActivityFactors();
  const auto elapsed = static_cast<float>(minutes);

  const float hunger = -Tuning().changeFullPerHour * elapsed / kMinutesPerHour;
  AddFull(activity.full * (personality ? personality->full : 1) * hunger);

  const float dirt = -Tuning().changeCleanPerHour * elapsed / kMinutesPerHour;
  // The meal's effect is counted per minute, not per hour, and only for the minutes it still
  // lasted. The call also uses those minutes up, so it must run once per span.
  const float crumbs = data.dryFoodCorrectValue * SpendMealMinutes(data.dryFoodCorrectMinutes, minutes);
  // Personality scales the ordinary dirt but not the crumbs, while the activity scales both. With
  // dirt -0.1, personality 1.5, crumbs 0.05 and activity 1, cleanliness changes by -0.2.
  AddClean(activity.clean * ((personality ? personality->clean : 1) * dirt - crumbs));

  const float thirst = Tuning().changeThirstyPerHour * elapsed / kMinutesPerHour;
  const float moisture = data.wetFoodCorrectValue * SpendMealMinutes(data.wetFoodCorrectMinutes, minutes);
  AddThrirsty(activity.thirsty * ((personality ? personality->thirsty : 1) * thirst - moisture));
}

// The same kind of sum as in `PassTimeOnNeeds`, but from its arguments alone: no meal minutes are
// used up. For 90 minutes at 0.1 an hour, factors of 1 and a meal effect of 0.01 over 30 minutes,
// it gives -0.15 - 0.3 = -0.45.
float AnimalDataAccessor::CalcConditionValueTime(std::int64_t minutes, float changePerHour, float featureCorrect,
                                                 float contentsCorrect, float foodEffect, float foodMinutes) {
  const auto elapsed = static_cast<float>(minutes);
  const float byTime = changePerHour * elapsed / -kMinutesPerHour * featureCorrect;
  return (byTime - std::min(elapsed, foodMinutes) * foodEffect) * contentsCorrect;
}

int AnimalDataAccessor::FoodFavorite(int foodId) const {
  const auto food = Master::Food::GetParam(foodId);
  if (!food) return 0;
  return (food->dryWet == data.favoriteFoodDryWet ? 1 : 0) + (food->materialType == data.favoriteFoodMaterial ? 1 : 0);
}

void AnimalDataAccessor::EatFood(int foodId) {
  // Set before the lookup, so a food without a row still fills the pet.
  data.full = 1;
  const auto food = Master::Food::GetParam(foodId);
  if (!food) return;

  const AnimalControlParamSO& tuning = Tuning();
  // Categories count from 1 and the tables from 0. A category outside a table makes `at` throw.
  const auto grade = static_cast<std::size_t>(food->categoryId - 1);
  // A new meal replaces what was left of the last one of its kind rather than adding to it. A dry
  // and a wet meal can run side by side.
  const bool isWet = food->dryWet == FoodDryWet::Wet;
  (isWet ? data.wetFoodCorrectValue : data.dryFoodCorrectValue) = tuning.foodEffectValues.at(grade);
  (isWet ? data.wetFoodCorrectMinutes : data.dryFoodCorrectMinutes) = tuning.foodEffectMinutes.at(grade);

  const int liking = FoodFavorite(foodId);
  if (liking == 0) return;
  const bool isVeryFavorite = liking == 2;
  if (isVeryFavorite) data.eventFlag |= AnimalEventFlag::DispVeryFavoriteFood;
  const auto& range = isVeryFavorite ? tuning.addCountEatVeryFavoriteFood : tuning.addCountEatFavoriteFood;
  const auto& byGrade = isVeryFavorite ? tuning.addCountEatVeryFavoriteFoodStar : tuning.addCountEatFavoriteFoodStar;
  data.favoriteFoodCount += engine::Random::Range(range.at(0), range.at(1) + 1) + byGrade.at(grade);

  // Enough of a good thing: the pet finds a new favourite.
  if (data.favoriteFoodCount >= tuning.changeFavoriteFoodCount) {
    data.favoriteFoodCount = 0;
    data.UpdateFavoriteFoodParam();
    // The flag may have been set a few lines above for this very meal, but it refers to the taste
    // that has just been redrawn.
    data.eventFlag &= ~AnimalEventFlag::DispVeryFavoriteFood;
  }
}

void AnimalDataAccessor::LotTouchFavorite() { GameParam::AnimalTouchFavoriteTableParam().Lot(data); }

}  // namespace game
