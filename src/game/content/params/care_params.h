#pragma once

#include <cstdint>
#include <vector>

#include "game/content/params/reward_params.h"

// How needs and mood move. Needs run from 0 to 1; need level 0 is the worst.

namespace game {

/// The mood change of one action, found by `type` and `param0`.
struct MoodTableParam {
  PointActionType type = PointActionType::Touch;
  int32_t param0 = 0;
  int32_t basePoint = 0;
  int32_t likePoint = 0;  ///< Per liking count.

  // Added by the level of each need.
  std::vector<int32_t> full;
  std::vector<int32_t> thirsty;
  std::vector<int32_t> clean;

  void Declare(engine::Fields& f);
};

/// Factors on the decay of the needs while an activity runs.
struct ContentsCorrectParam {
  PointActionType type = PointActionType::Touch;
  float full = 1;
  float thirsty = 1;
  float clean = 1;

  void Declare(engine::Fields& f);
};

class MoodTableParamSO final : public ParamSO<MoodTableParam> {};
class ContentsCorrectParamSO final : public ParamSO<ContentsCorrectParam> {};

/// Lists "by mood" are indexed by `AnimalMood`, lists "by grade" by the food's `categoryId` minus 1.
class AnimalControlParamSO final : public engine::DataAsset {
 public:
  float changeFullPerHour = 0;
  float changeCleanPerHour = 0;
  float changeThirstyPerHour = 0;
  std::vector<float> veryBadReleaseRatio;
  int32_t moodReductTouchHate = 0;  ///< Added as it stands, so negative.
  int32_t moodReductByTime = 0;     ///< Lost every `moodReductMinutes`.
  int32_t moodReductMinutes = 0;
  std::vector<int32_t> moodMaxValues;  ///< By mood.
  std::vector<int32_t> moodMinValues;  ///< By mood.
  std::vector<float> moodExpCorrect;   ///< By mood.
  int32_t transVeryBadMinutes = 0;     ///< Absence after which a bad mood turns very bad.
  float transVeryGoodRatio = 0;        ///< Chance that the top of a good mood turns very good.
  int32_t returnVeryGoodMinutes = 0;
  int32_t changeFavoriteFoodCount = 0;                   ///< At this count the pet picks a new favourite.
  std::vector<int32_t> addCountEatFavoriteFood;          ///< Lowest and highest, both included.
  std::vector<int32_t> addCountEatFavoriteFoodStar;      ///< By grade.
  std::vector<int32_t> addCountEatVeryFavoriteFood;      ///< Lowest and highest, both included.
  std::vector<int32_t> addCountEatVeryFavoriteFoodStar;  ///< By grade.
  float dirtyInGrass = 0;
  float dirtyInPuddle = 0;
  std::vector<float> foodEffectValues;     ///< By grade, per minute: off cleanliness if dry, off thirst if wet.
  std::vector<int32_t> foodEffectMinutes;  ///< By grade.
  std::vector<float> fullLvBorder;         ///< Ascending; the level is the first border not exceeded.
  std::vector<float> cleanLvBorder;
  std::vector<float> thirstyLvBorder;  ///< Over 1 minus the thirst.
  int32_t depositPoints = 0;
  int32_t toiletMinutesAfterMeal = 0;
  int32_t toiletMinutesAfterClean = 0;
  int32_t expLimitPerDay = 0;

  void Declare(engine::Fields& f) override;
};

}  // namespace game
