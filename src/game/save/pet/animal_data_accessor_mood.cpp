// The five moods, and what moves a pet between them.

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/sound/audio.h"
#include "game/save/save_listener.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

const AnimalControlParamSO& Tuning() { return GameParam::AnimalControlParam(); }

// A mood without an entry gives -1. AddMoodValue takes a negative upper border as the sign of that
// and leaves the mood alone; it does not test the lower one.
int LowerBorder(AnimalMood mood) { return EntryOr(Tuning().moodMinValues, mood, -1); }
int UpperBorder(AnimalMood mood) { return EntryOr(Tuning().moodMaxValues, mood, -1); }

// Counts on the moods being numbered from worst to best. The range is not checked here: callers
// step down only from above Bad and up only from below Good.
AnimalMood Step(AnimalMood mood, int steps) { return static_cast<AnimalMood>(static_cast<int>(mood) + steps); }

}  // namespace

// Nothing carries over into the new mood: with an upper border of 100, 95 plus 12 enters the next
// mood at 0, not at 7.
void AnimalDataAccessor::ChangeMood(AnimalMood mood) {
  data.mood = mood;
  data.moodVal = 0;
}

void AnimalDataAccessor::AddMoodValue(float add) {
  UserData::ReserveAutoSave();
  // Points do not move the two extreme moods: VeryGood ends by its timer, and a touch lifts
  // VeryBad.
  if (data.mood == AnimalMood::VeryBad || data.mood == AnimalMood::VeryGood) return;

  const auto upper = static_cast<float>(UpperBorder(data.mood));
  const auto lower = static_cast<float>(LowerBorder(data.mood));
  if (upper < 0) {
    engine::LogWarning("MoodParam Internal Value is Invalid. Max:{0} Min:{1}", UpperBorder(data.mood),
                       LowerBorder(data.mood));
    return;
  }

  const float value = data.moodVal + add;
  if (value <= lower && data.mood == AnimalMood::Bad) {
    data.moodVal = lower;  // Only a long absence makes it worse.
  } else if (value <= lower) {
    ChangeMood(Step(data.mood, -1));
    Audio::PlaySE(Audio::SystemSE().moodDown);
    engine::LogInfo("{0} Mood Down to {1}", data.name, engine::EnumName(data.mood));
  } else if (value >= upper) {
    ReachUpperMoodBorder(upper);
  } else if (value > std::exchange(data.moodVal, value)) {
    SaveListener::onMoodRose.Emit();
  }
}

// Entered while data.moodVal still holds the value from before the gain. Below Good the mood steps
// up at once. In Good the first arrival only stops at the border: 95 plus 10 becomes 100 without a
// draw, and a later gain, starting from 100, draws for VeryGood.
void AnimalDataAccessor::ReachUpperMoodBorder(float upper) {
  if (data.mood < AnimalMood::Good) {
    ChangeMood(Step(data.mood, +1));
    Audio::PlaySE(Audio::SystemSE().moodUp);
    engine::LogInfo("{0} Mood Up to {1}", data.name, engine::EnumName(data.mood));
    SaveListener::onMoodRose.Emit();
  } else if (data.moodVal >= upper && engine::Random::Range(0.0f, 1.0f) < Tuning().transVeryGoodRatio) {
    ChangeMood(AnimalMood::VeryGood);
    Audio::PlaySE(Audio::SystemSE().moodUp);
    data.moodTimer = 0;
    SaveListener::onMoodPeaked.Emit();
  } else {
    data.moodVal = upper;
  }
}

void AnimalDataAccessor::AddMoodByAction(PointActionType type, int param0, int likeCount, float correct) {
  // AddMoodValue would ignore a VeryBad pet, so the touch lifts it here, past Bad to Normal, and
  // earns no points.
  if (type == PointActionType::Touch && data.mood == AnimalMood::VeryBad) {
    ChangeMood(AnimalMood::Normal);
    SaveListener::onMoodRose.Emit();
    return;
  }

  const MoodTableParam* row = FindRow(GameParam::MoodTableParam(), [&](const MoodTableParam& candidate) {
    return candidate.type == type && candidate.param0 == param0;
  });
  if (!row) return;
  // A need level without an entry in the row adds 0.
  const int byNeeds =
      EntryOr(row->clean, CleanLv(), 0) + EntryOr(row->full, FullLv(), 0) + EntryOr(row->thirsty, InvertThirstyLv(), 0);
  const int sum = byNeeds + row->basePoint + likeCount * row->likePoint;
  const auto personality = Master::AnimalPersonality::GetParam(data.personal);
  // Cuts toward zero. Needs of 6, a base of 5 and 2 likes at 3 points make 17; times 1.2 for the
  // personality and 0.5 for `correct` that is 10.2, which adds 10.
  AddMoodValue(std::trunc((personality ? personality->mood : 1) * static_cast<float>(sum) * correct));
}

void AnimalDataAccessor::TouchHatePosition() { AddMoodValue(static_cast<float>(Tuning().moodReductTouchHate)); }

// Each pass spends time in one mood and returns what is left; the mood is looked at anew because a
// pass may have changed it.
void AnimalDataAccessor::PassTimeOnMood(std::int64_t minutes, bool atStart) {
  for (auto remaining = static_cast<double>(minutes); remaining > 0;) {
    if (data.mood == AnimalMood::VeryBad) {
      engine::LogInfo("{0} mood is VeryBad.", data.name);
      remaining = 0;
    } else if (data.mood == AnimalMood::VeryGood) {
      remaining = PassTimeInVeryGoodMood(remaining, minutes);
    } else {
      // A rate that is negative or infinite makes a pass that uses up no time, and would never end.
      const double left = PassTimeInOrdinaryMood(remaining, atStart);
      remaining = left < remaining ? left : 0;
    }
    engine::LogInfo("{0} Rest {1:f0} minutes.", data.name, remaining);
  }
}

double AnimalDataAccessor::PassTimeInVeryGoodMood(double remaining, std::int64_t minutes) {
  const double untilItEnds = static_cast<double>(Tuning().returnVeryGoodMinutes) - data.moodTimer;
  // With returnVeryGoodMinutes at 60 and the timer at 45, 15 minutes remain: 10 more only move the
  // timer to 55, while 20 end the mood and leave 5 for the next pass, in Normal.
  if (remaining < untilItEnds) {
    data.moodTimer += static_cast<int>(minutes);
    engine::LogInfo("{0} Set Mood Timer {1}", data.name, data.moodTimer);
    return 0;
  }
  ChangeMood(AnimalMood::Normal);
  data.moodTimer = 0;
  Audio::PlaySE(Audio::SystemSE().moodDown);
  engine::LogInfo("{0} Change Normal Mood from VeryGood", data.name);
  return remaining - untilItEnds;
}

double AnimalDataAccessor::PassTimeInOrdinaryMood(double remaining, bool atStart) {
  const float gap = static_cast<float>(LowerBorder(data.mood)) - data.moodVal;
  if (gap > 0) {
    const float rate = static_cast<float>(Tuning().moodReductByTime) / static_cast<float>(Tuning().moodReductMinutes);
    const double used = std::min(remaining, static_cast<double>(gap / rate));
    if (std::isfinite(rate)) AddMoodValue(static_cast<float>(-rate * used));
    return remaining - used;
  }
  // The minutes still left in this pass are compared, and exactly transVeryBadMinutes is enough.
  if (data.mood == AnimalMood::Bad && atStart && remaining >= Tuning().transVeryBadMinutes) {
    ChangeMood(AnimalMood::VeryBad);
    Audio::PlaySE(Audio::SystemSE().moodDown);
    engine::LogInfo("{0} trans VeryBad!!", data.name);
  }
  return 0;
}

}  // namespace game
