/*
 * Answers what a pet asks for at the start, by level and mood, and what each reward in a row takes
 * and gives. The reward lookups share `Continuation`, which treats `count` as an index from 0 and
 * returns null outside the list, so each of them has a neutral answer for that case. `Validate`
 * rejects data that would upset the first play or the scaling.
 */
#include "game/care/touch/tables/request_settings.h"

#include "engine/core/fields.h"
#include "game/pet/moves/lottery.h"

namespace game {

using Settings = TouchCommunicationRequestSettings;

ENGINE_DATA_ASSET(TouchCommunicationRequestSettings);

void Settings::ContinuationCommunication::Declare(engine::Fields& fields) {
  fields("Scale", Scale);
  fields("VibPattern", VibPattern);
  fields("RewardLevel", RewardLevel);
}

void Settings::Declare(engine::Fields& fields) {
  fields("RequestTable_Lv0", _requestTables[0]);
  fields("RequestTable_Lv1", _requestTables[1]);
  fields("RequestTable_Lv2", _requestTables[2]);
  fields("RequestTable_Lv3", _requestTables[3]);
  fields("RequestTable_Lv4", _requestTables[4]);
  fields("TimeCourseDecrease", TimeCourseDecrease);
  fields("StrokeDecrease", StrokeDecrease);
  fields("BadDecrease", BadDecrease);
  fields("ContinuationSettings", ContinuationSettings);
  fields("VibrationOccur", VibrationOccur);
}

engine::Result<> Settings::Validate() const {
  // The first play ends at 3 rewards, so 3 rows are refused and 4 pass. An empty list counts as 1
  // and is refused too.
  if (GetContinueSettingsCount() <= kFirstPlayRewards) {
    return engine::Error{"ContinuationSettings needs at least 4 rows, or the first play never ends"};
  }
  for (const ContinuationCommunication& row : ContinuationSettings) {
    // The scale becomes a divisor: 0 would divide by zero, and a negative one would turn liked
    // spots into disliked ones.
    if (row.Scale <= 0) return engine::Error{"every Scale of ContinuationSettings must be above 0"};
  }
  for (const ByMood& table : _requestTables) {
    // The smallest of the five moods decides, so a single bad value rejects the data.
    if (std::ranges::min(table) <= 0) {
      return engine::Error{"every request point must be above 0, or the first play ends before a stroke"};
    }
  }
  return {};
}

float Settings::GetRequestInitialize(int level, AnimalMood mood) const {
  const int lastLevel = static_cast<int>(_requestTables.size()) - 1;
  // Levels outside the tables take the nearest one: 7 reads the last, -1 the first.
  return _requestTables[std::clamp(level, 0, lastLevel)][static_cast<int>(mood)];
}

int Settings::GetContinueSettingsCount() const { return std::max(static_cast<int>(ContinuationSettings.size()), 1); }

float Settings::GetCommunicationScale(int count) const {
  const ContinuationCommunication* row = Continuation(count);
  // Percent becomes a factor: 150 gives 1.5, so humor of 30 counts as 20. Past the list the factor
  // is 1.
  return row ? row->Scale / kPercent : 1;
}

int Settings::GetRewardLevel(int count) const {
  const ContinuationCommunication* row = Continuation(count);
  // Levels are entered from 1 and returned from 0, so 3 becomes 2.
  return row ? row->RewardLevel - 1 : 0;
}

TouchCommunicationVibrationPattern Settings::GetOccurVibPatter(float amount, int count) const {
  const ContinuationCommunication* row = Continuation(count);
  // An amount equal to the threshold already vibrates.
  return row && amount >= VibrationOccur ? row->VibPattern : TouchCommunicationVibrationPattern::IDLE;
}

// The pointer leads into the vector, so it must not be kept across a change to the list.
const Settings::ContinuationCommunication* Settings::Continuation(int count) const {
  return count >= 0 && count < std::ssize(ContinuationSettings) ? &ContinuationSettings[count] : nullptr;
}

}  // namespace game
