#include "game/care/care_rewards.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

void RewardCare(AnimalDataAccessor& pet, PointActionType action, CareGrade grade) {
  UserData::AddPoints(pet.data.id, action, grade.level, 0, grade.likeCount, grade.correct);
  pet.AddMoodByAction(action, grade.moodParam, grade.likeCount, grade.correct);
}

void CountCare(AchievementType care) {
  UserData::AddAchievementCount(care, 1);
  AnalyticsUserDataAccessor& statistics = UserData::AnalyticsUserData();
  switch (care) {
    case AchievementType::Meal:
      AnalyticsUtility::EventGameplayInfoFoodCount();
      statistics.AddMeal(1);
      break;
    case AchievementType::Water:
      AnalyticsUtility::EventGameplayInfoWaterCount();
      statistics.AddWater(1);
      break;
    case AchievementType::Touch:
      AnalyticsUtility::EventGameplayInfoTouchCount();
      statistics.AddTouch(1);
      break;
    case AchievementType::Brushing:
      AnalyticsUtility::EventGameplayInfoBrushingCount();
      statistics.AddBrushing(1);
      break;
    default:
      engine::Fatal("{0} is no care", engine::EnumName(care));
  }
}

}  // namespace game
