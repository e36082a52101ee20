/*
 * Measures the wand's motion step by step and reports when enough travel or enough stillness has
 * added up, with its points and class. `IsTemptation` runs two measurements side by side, one of
 * time held still and one of travel with the time it took. Both carry over between calls, so
 * `Reset` has to come before a new play.
 */
#include "game/play/feather/cat_toy_feather_tempt_settings.h"

#include "engine/core/time.h"

namespace game {

ENGINE_DATA_ASSET(CatToyFeatherTemptSettings);

void CatToyFeatherTemptSettings::TemptSetting::Declare(engine::Fields& fields) {
  fields("time", Time);
  fields.Required("amount", Amount);
}

void CatToyFeatherTemptSettings::Declare(engine::Fields& fields) {
  fields.Required("stopSetting", StopSetting);
  fields.Required("moveJudge", MoveJudge);
  fields.Required("slowlySetting", SlowlySetting);
  fields.Required("normalSetting", NormalSetting);
  fields.Required("quicklySetting", QuicklySetting);
}

engine::Result<> CatToyFeatherTemptSettings::Validate() const {
  if (MoveJudge <= kStillTravel) return engine::Error{"moveJudge must be longer than a step held still, 0.002"};
  // Equal times pass, and then no motion is ever classed as normal.
  if (QuicklySetting.Time <= 0 || SlowlySetting.Time < QuicklySetting.Time) {
    return engine::Error{"quicklySetting's time must be above 0 and no longer than slowlySetting's"};
  }
  if (StopSetting.Time <= 0) return engine::Error{"stopSetting's time must be above 0"};
  for (const TemptSetting* setting : {&StopSetting, &SlowlySetting, &NormalSetting, &QuicklySetting}) {
    if (setting->Amount < 0) return engine::Error{"an amount is negative"};
  }
  return {};
}

void CatToyFeatherTemptSettings::Reset() {
  _totalRange = 0;
  _totalTime = -1;
  _stopTime = 0;
  // Makes the next step's elapsed time 0, so the gap between two plays counts neither as stillness
  // nor as motion.
  _lastTime = -1;
}

bool CatToyFeatherTemptSettings::IsTemptation(float travel, float& amount, int& motionClass) {
  const double now = engine::Time::Now();
  if (_lastTime < 0) _lastTime = now;
  const auto dt = static_cast<float>(now - _lastTime);
  amount = 0;
  motionClass = kStill;
  bool reported = false;

  if (travel <= kStillTravel) {
    _stopTime += dt;
    if (_stopTime >= StopSetting.Time) {
      _stopTime = 0;
      amount = StopSetting.Amount;
      // Below 0 it also skips the travel test in this step, so a motion cannot overwrite the
      // stillness just reported.
      _totalTime = -1;
      reported = true;
    }
  } else {
    _stopTime = 0;
  }

  if (_totalTime < 0) {
    _totalTime = 0;  // The new measurement begins with the travel gathered so far.
  } else {
    _totalRange += travel;
    _totalTime += dt;
    if (_totalRange >= MoveJudge) {
      // With the default settings, 0.1 m covered in 0.5 s is quick (5 points), in exactly 1 s
      // normal (10) and in exactly 3 s slow (15).
      if (_totalTime < QuicklySetting.Time) {
        motionClass = kQuick;
        amount = QuicklySetting.Amount;
      } else if (_totalTime < SlowlySetting.Time) {
        motionClass = kNormal;
        amount = NormalSetting.Amount;
      } else {
        motionClass = kSlow;
        amount = SlowlySetting.Amount;
      }
      reported = true;
      // Travel beyond `MoveJudge` is dropped: with 0.1, a single step of 0.35 completes one
      // motion, not three.
      _totalRange = 0;
      _totalTime = 0;
    }
  }
  _lastTime = now;
  return reported;
}

}  // namespace game
