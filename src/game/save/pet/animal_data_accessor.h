#pragma once

#include <cstdint>

#include "game/content/params/content_release.h"
#include "game/content/params/reward_params.h"
#include "game/save/records/animal_save_data.h"

namespace game {

/// Holds one pet's record, `data`, and every rule that changes its status: experience, needs, mood and meals.
/// `UserData` hands out the player's pets; the kennel makes its own for the candidates.
class AnimalDataAccessor final : public SaveDataAccessor<AnimalSaveData> {
 public:
  /// The record is empty but for its id.
  explicit AnimalDataAccessor(int id) { data.id = id; }

  // Growth.

  /// Progress within the level, from 0 to 1; 1 at the last level.
  float ExpRatio() const;
  /// Gives as much of `add` as today's limit allows, with the level-ups and effects that follow.
  void AddExp(int add);
  /// Opens the play, the tricks and the shops that belong to the present level.
  void ReleaseContents();
  void ResetExpLimit() { data.expLimit = 0; }
  /// Renews the day's tricks in the camera mode, of which a higher level has more.
  void ResetARactionCount();
  /// Whether one of these tricks is learned and has not been announced.
  bool IsReleasePerformanceNotifyYet(AnimalPerformanceFlag flag) const;
  void AddReleasePerformanceNotify(AnimalPerformanceFlag flag);

  // Needs. Level 0 is the worst: hungry, dirty, thirsty.

  int FullLv() const;
  int CleanLv() const;
  int InvertThirstyLv() const;
  bool IsHunger() const { return FullLv() == 0; }
  bool IsThirsty() const { return InvertThirstyLv() == 0; }
  void AddFull(float add);
  void AddClean(float add);
  void AddThrirsty(float add);

  /// Lets the minutes since the previous call pass. The first call only takes note of the time.
  void CalcTimeParamFromStart(std::int64_t minutesSinceStart);
  /// Lets time work on needs and mood. `atStart` marks the time away, in which alone a mood can turn `VeryBad`.
  void CalcTimeParam(std::int64_t minutes, bool atStart);
  /// The change of a need that falls by `changePerHour`, while a meal takes `foodEffect` more each minute.
  static float CalcConditionValueTime(std::int64_t minutes, float changePerHour, float featureCorrect,
                                      float contentsCorrect, float foodEffect, float foodMinutes);

  // Mood.

  /// Moves the value within the mood, and steps the mood when the value reaches a border.
  void AddMoodValue(float add);
  /// Gives the mood points of the table row of `type` and `param0`, scaled by `correct`.
  void AddMoodByAction(PointActionType type, int param0, int likeCount, float correct);
  void TouchHatePosition();

  // Tastes.

  /// 0 to 2: one for the favourite kind (dry or wet) and one for the favourite ingredient.
  int FoodFavorite(int foodId) const;
  void EatFood(int foodId);
  /// Draws anew where the pet likes and hates to be stroked and brushed.
  void LotTouchFavorite();

 private:
  bool Accepts(ContentTarget target) const;
  void RaiseRecordLevel();
  void PassTimeOnNeeds(std::int64_t minutes);
  void PassTimeOnMood(std::int64_t minutes, bool atStart);
  // One pass of the time rule in the present mood. Each gives the minutes that are left over.
  double PassTimeInVeryGoodMood(double remaining, std::int64_t minutes);
  double PassTimeInOrdinaryMood(double remaining, bool atStart);
  void ReachUpperMoodBorder(float upper);
  void ChangeMood(AnimalMood mood);

  std::int64_t _prevDiffMin = -1;  ///< The argument of the last `CalcTimeParamFromStart`.
};

}  // namespace game
