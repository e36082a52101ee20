#pragma once

#include "game/content/master/achievement_param.h"
#include "game/content/params/reward_params.h"

// What the care of a pet earns, the same for a meal, a bowl of water, strokes and brushing.

namespace game {

class AnimalDataAccessor;

/// The rows of the point and mood tables that one care earns from.
struct CareGrade {
  int level = 0;      ///< Of the points: the food's grade, or the reward's place in a run of strokes.
  int moodParam = 0;  ///< Of the mood: 1 for brushing.
  int likeCount = 0;  ///< How well the pet liked its food.
  float correct = 1;  ///< Scales points, experience and mood.
};

/// Points and experience by the point table, and mood by the mood table.
void RewardCare(AnimalDataAccessor& pet, PointActionType action, CareGrade grade);

/// Counts one care that was carried through, a meal eaten up or a thirst quenched, toward its achievement and in the
/// play statistics. `care` is `Meal`, `Water`, `Touch` or `Brushing`.
void CountCare(AchievementType care);

}  // namespace game
