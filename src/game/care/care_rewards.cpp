/*
 * Pays out a care in two separate ways: RewardCare adds points and mood for the pet, and CountCare
 * adds one to the care's achievement and to the play statistics. The table ties each care to its
 * analytics event and to its counter in the user's data.
 */
#include "game/care/care_rewards.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/analytics_user_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// Where else a care that was carried through is counted.
constexpr struct Counted {
  AchievementType care;
  void (*event)();
  void (AnalyticsUserDataAccessor::*add)(int count);
} kCounted[] = {
    {AchievementType::Meal, &AnalyticsUtility::EventGameplayInfoFoodCount, &AnalyticsUserDataAccessor::AddMeal},
    {AchievementType::Water, &AnalyticsUtility::EventGameplayInfoWaterCount, &AnalyticsUserDataAccessor::AddWater},
    {AchievementType::Touch, &AnalyticsUtility::EventGameplayInfoTouchCount, &AnalyticsUserDataAccessor::AddTouch},
    {AchievementType::Brushing, &AnalyticsUtility::EventGameplayInfoBrushingCount,
     &AnalyticsUserDataAccessor::AddBrushing},
};

}  // namespace

void RewardCare(AnimalDataAccessor& pet, PointActionType action, CareGrade grade) {
  // The level goes into the points and moodParam into the mood; likeCount and correct go into
  // both.
  UserData::AddPoints(pet.data.id, action, grade.level, 0, grade.likeCount, grade.correct);
  pet.AddMoodByAction(action, grade.moodParam, grade.likeCount, grade.correct);
}

void CountCare(AchievementType care) {
  const auto counted = std::ranges::find(kCounted, care, &Counted::care);
  // Stops before anything is counted: a new kind of care needs its row in the table first.
  if (counted == std::end(kCounted)) engine::Fatal("{0} is no care", engine::EnumName(care));
  UserData::AddAchievementCount(care, 1);
  counted->event();
  (UserData::AnalyticsUserData().*counted->add)(1);
}

}  // namespace game
