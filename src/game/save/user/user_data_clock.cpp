// The change of day, and the time that passes in and between runs.

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/save/user/day_clock.h"
#include "game/save/user/user_data.h"

namespace game {

using Tovik::Android::Time;

bool UserData::IsNewDate() {
  const Time::Result result = Time::IsNewDate(extraData.handoverContext);
  engine::LogInfo("IsNewDate Result:{0}", engine::EnumName(result));
  // Every result but Success counts as no new day.
  return result == Time::Result::Success;
}

void UserData::KeepTimeSnapShot() {
  _startTimeSnapShot.resize(Time::GetClockSnapShotSize());
  Time::GetCurrentClockSnapShot(_startTimeSnapShot);
}

std::int64_t UserData::DiffTimeSnapShot() {
  if (_startTimeSnapShot.empty() || extraData.timeSnapShot.empty()) return -1;
  // This overwrites the saved snapshot with the present one, so DiffTimeSnapShotPreviousPlay must
  // be asked before it; afterwards the time since the last run can no longer be told.
  Time::GetCurrentClockSnapShot(extraData.timeSnapShot);
  return Time::DiffClockSnapShot(_startTimeSnapShot, extraData.timeSnapShot);
}

std::int64_t UserData::DiffTimeSnapShotPreviousPlay() {
  // Needs KeepTimeSnapShot first, and gives -1 while either snapshot is empty.
  if (_startTimeSnapShot.empty() || extraData.timeSnapShot.empty()) return -1;
  return Time::DiffClockSnapShot(extraData.timeSnapShot, _startTimeSnapShot);
}

void UserData::ResetInitSnapShot() { Time::GetCurrentClockSnapShot(extraData.initSnapShot); }

}  // namespace game
